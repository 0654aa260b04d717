// A listening lesson's sentence timings are read whole or not at all: one valid span per text line, otherwise the
// message that names what is wrong; reading never creates the file.
#include "core/SentenceTiming.h"
#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "support/ProgramFixture.h"
#include "support/TimingFiles.h"

#include <limits>

namespace
{

using SentenceTimingTest = ProgramFixture;

// The same path relative to the program folder that SentenceTimingPath(85) returns, as the message
// test checks.
const QString File = QStringLiteral("Lessons/Script/Lesson_85/yeap.zem");

} // namespace

TEST_F(SentenceTimingTest, ChecksTheRecordsAgainstTheLinesAndTheRecording)
{
    constexpr qint32 Length = 59000;
    const QByteArray three = TimingBytes({ { 0, 2000 }, { 2000, 5000 }, { 5100, 59000 } });
    struct Case {
        const char* name;
        QByteArray bytes;
        int lines;
        TimingStatus status;
    } cases[] = {
        { "one record a line", three, 3, TimingStatus::Ok },
        { "trailing bytes of a part record are ignored", three + QByteArray(5, '\x7f'), 3, TimingStatus::Ok },
        { "fewer records than lines", TimingBytes({ { 0, 2000 }, { 2000, 5000 } }), 3, TimingStatus::Mismatch },
        { "more records than lines", three, 2, TimingStatus::Mismatch },
        { "an empty file", QByteArray(), 3, TimingStatus::Empty },
        { "less than one record", QByteArray(7, '\1'), 3, TimingStatus::Empty },
        { "no line and no record", QByteArray(), 0, TimingStatus::Ok },
        { "start equal to end", TimingBytes({ { 0, 2000 }, { 3000, 3000 }, { 4000, 5000 } }), 3,
            TimingStatus::BadSpan },
        { "start after end", TimingBytes({ { 0, 2000 }, { 4000, 3000 }, { 4000, 5000 } }), 3, TimingStatus::BadSpan },
        { "negative start", TimingBytes({ { -1, 2000 }, { 2000, 3000 }, { 4000, 5000 } }), 3, TimingStatus::BadSpan },
        { "end beyond the recording", TimingBytes({ { 0, 2000 }, { 2000, 3000 }, { 4000, 59001 } }), 3,
            TimingStatus::BadSpan },
        { "an end that reads as negative", TimingBytes({ { 0, std::numeric_limits<qint32>::min() } }), 1,
            TimingStatus::BadSpan },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(File, c.bytes);
        const SentenceTimingFile t = ReadSentenceTimings(path(File), c.lines, Length);
        EXPECT_EQ(t.Status, c.status);
        // Spans are filled only when the status is Ok; any other status leaves them empty.
        EXPECT_EQ(t.Spans.size(), c.status == TimingStatus::Ok ? c.lines : 0);
    }

    writeFile(File, three);
    const SentenceTimingFile t = ReadSentenceTimings(path(File), 3, Length);
    ASSERT_EQ(t.Spans.size(), 3);
    // Spans are indexed from 1, so Spans(2) is the second pair, {2000, 5000}.
    EXPECT_EQ(t.Spans(2).Start, 2000);
    EXPECT_EQ(t.Spans(2).End, 5000);
    EXPECT_EQ(t.Spans(3).End, 59000);
}

TEST_F(SentenceTimingTest, AMissingOrUnreadableFileReadsAsEmptyAndIsNotCreated)
{
    // A missing file is Empty when lines are expected, but Ok for zero lines, and the read creates
    // no file.
    EXPECT_EQ(ReadSentenceTimings(path(File), 3, 59000).Status, TimingStatus::Empty);
    EXPECT_EQ(ReadSentenceTimings(path(File), 0, 59000).Status, TimingStatus::Ok);
    EXPECT_TRUE(allFiles().isEmpty());

    writeFile(File, TimingBytes({ { 0, 1000 } }));
    // A failed read is treated like a missing file.
    SetFileFault([](const QString&, FileAccess access) { return access == FileAccess::Read; });
    EXPECT_EQ(ReadSentenceTimings(path(File), 1, 59000).Status, TimingStatus::Empty);
}

TEST_F(SentenceTimingTest, EachStatusHasItsMessage)
{
    // Ok has a null message; the other statuses each have their own text.
    EXPECT_EQ(SentenceTimingMessage(TimingStatus::Ok), QString());
    EXPECT_EQ(SentenceTimingMessage(TimingStatus::Mismatch),
        QStringLiteral("Error: File yeap.zem doesn't match file voep.zem!"));
    EXPECT_EQ(SentenceTimingMessage(TimingStatus::Empty), QStringLiteral("File yeap.zem is empty!"));
    EXPECT_EQ(
        SentenceTimingMessage(TimingStatus::BadSpan), QStringLiteral("Error: There is an error in control file!"));
    EXPECT_EQ(SentenceTimingPath(85), AppFolder + QStringLiteral("Lessons/Script/Lesson_85/yeap.zem"));
}
