#pragma once

#include <QString>
#include <QStringList>

// Text files the program writes for itself (number lists and the like): UTF-8 with CR LF
// line ends, written whole and atomically.

// The lines of a text file, read as UTF-8, or as GBK when the bytes are not valid UTF-8.
// Lines end at LF, CR LF or CR; every line, an empty one too, is one item, and a last line
// without its end is kept. A missing or unreadable file reads as no lines; nothing is created.
QStringList ReadTextLines(const QString& path);

// Replaces the file with the text as UTF-8 (temp file + rename). False when it could not
// be written; the old file is then left as it was.
bool WriteTextFile(const QString& path, const QString& text);
