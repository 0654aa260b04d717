#pragma once

// The sentence timings of a listening lesson: one 8-byte record per line of its text, the
// start and end of that sentence in the lesson's recording (two signed 32-bit
// little-endian integers, in milliseconds). The file is only read, never created.

#include "core/Arrays.h"

#include <QString>
#include <QtGlobal>

struct SentenceTiming {
    qint32 Start = 0;
    qint32 End = 0;
};

enum class TimingStatus {
    Ok, // one valid span per text line (or no line and no record)
    Mismatch, // records present, but not one per text line
    Empty, // no whole record, while the text has lines (also a missing or unreadable file)
    BadSpan, // a record outside 0 <= start < end <= the recording's length
};

struct SentenceTimingFile {
    TimingStatus Status = TimingStatus::Ok;
    // Entries 1 to the line count when Status is Ok; empty otherwise.
    Array1<SentenceTiming> Spans;
};

// The timing file of lesson n, relative to the program folder.
QString SentenceTimingPath(int lesson);

// Reads and checks the timings against the number of text lines and the recording's
// length: whole records only (trailing bytes ignored), checked in file order, the first
// bad one rejecting them all.
SentenceTimingFile ReadSentenceTimings(const QString& path, int lineCount, qint32 soundLength);

// The "Warning" text for a status other than Ok.
QString SentenceTimingMessage(TimingStatus status);
