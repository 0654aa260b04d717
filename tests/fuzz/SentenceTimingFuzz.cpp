// A listening lesson's sentence timings of any bytes, against any line count and recording length: they are taken
// only as one span a line, each inside the recording, and otherwise not at all.
#include "core/SentenceTiming.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QtEndian>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first two bytes give the text's line count, the next four the recording's length.
    if (size < 6)
        return 0;
    const int lineCount = qFromLittleEndian<quint16>(data) % 2048;
    const qint32 soundLength = qFromLittleEndian<qint32>(data + 2);
    PlaceInput(QStringLiteral("Lessons/Script/Lesson_81/yeap.zem"), data + 6, size - 6);
    const QString path = SentenceTimingPath(81);

    const SentenceTimingFile timings = ReadSentenceTimings(path, lineCount, soundLength);
    if (timings.Status != TimingStatus::Ok) {
        if (!timings.Spans.isEmpty())
            FuzzFailure("spans kept from rejected timings");
        if (SentenceTimingMessage(timings.Status).isEmpty())
            FuzzFailure("a rejection without its message");
        return 0;
    }
    if (timings.Spans.size() != lineCount)
        FuzzFailure("not one span a line");
    for (const SentenceTiming& span : timings.Spans)
        if (span.Start < 0 || span.Start >= span.End || span.End > soundLength)
            FuzzFailure("a span outside the recording");
    return 0;
}
