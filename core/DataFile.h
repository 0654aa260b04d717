#pragma once

// The reader of the enciphered course files (".zem"): 6-byte records of three
// little-endian 16-bit integers (Flag, PartA, PartB), one record per character.

#include "core/Arrays.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// Decodes the file into FileLines / FileLineCount (core/Module1.h). maxLines > 0 stops
// after that many lines. The file is only read: a missing file in an existing folder
// gives no lines and no message; a missing folder or a file that cannot be opened gives
// the "Warning" box once. At most 32,767 lines are kept.
void ReadDataFile(const QString& path, const QString& tag, qint16 maxLines);

// The same lines as a return value; FileLines and FileLineCount are left as they are.
Array1<QString> ReadDataFileLines(const QString& path, const QString& tag, qint16 maxLines);

// The lines of a course file's bytes as ReadDataFileLines decodes them, when they hold no run
// of blanks (whose lengths come from the program's random generator); none otherwise. It
// touches nothing of the program's, so any thread may use it.
std::optional<Array1<QString>> DecodeWithoutBlanks(const QByteArray& bytes, const QString& tag);
