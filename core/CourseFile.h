#pragma once

// The reader of the enciphered course files (".zem"): 6-byte records of three
// little-endian 16-bit integers (Flag, PartA, PartB), one record per character.

#include "core/Arrays.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

struct CourseFileRead {
    Array1<QString> lines;
    // The file could not be read: its folder is missing or it cannot be opened.
    bool corrupted = false;
};

// Decodes the file's records into lines. maxLines > 0 stops after that many lines. The file
// is only read: a missing file in an existing folder gives no lines and is not corrupted.
// At most 32,767 lines are kept.
CourseFileRead ReadCourseFile(const QString& path, const QString& tag, qint16 maxLines);

// The lines of a course file's bytes as ReadCourseFile decodes them, when they hold no run
// of blanks (whose lengths come from the program's random generator); none otherwise. It
// touches nothing of the program's, so any thread may use it.
std::optional<Array1<QString>> DecodeWithoutBlanks(const QByteArray& bytes, const QString& tag);
