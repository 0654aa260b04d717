#pragma once

#include <QString>
#include <QStringList>

// The numbers tool's two histories, "Numbers\cardinal.txt" and "Numbers\telephone.txt":
// one item a line, in list order, each line ended by CR LF.

QString CardinalListPath();
QString TelephoneListPath();

// The items of a list file, one per line (an empty line too); a missing file is an empty list.
QStringList ReadNumberList(const QString& path);

// Writes the items over the file atomically. An empty list leaves no file, so that it
// does not come back as one empty item. A line break inside an item becomes a blank.
// False when the file could not be written or removed.
bool WriteNumberList(const QString& path, const QStringList& items);
