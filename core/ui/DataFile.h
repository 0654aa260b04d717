#pragma once

// The program's reading of a course file: the decoded lines, and the "Warning" box when the
// file cannot be read.

#include "core/CourseFile.h"

// Decodes the file into FileLines / FileLineCount (core/Module1.h). maxLines > 0 stops
// after that many lines. The file is only read: a missing file in an existing folder
// gives no lines and no message; a missing folder or a file that cannot be opened gives
// the "Warning" box once. At most 32,767 lines are kept.
void ReadDataFile(const QString& path, const QString& tag, qint16 maxLines);

// The same lines as a return value; FileLines and FileLineCount are left as they are.
Array1<QString> ReadDataFileLines(const QString& path, const QString& tag, qint16 maxLines);
