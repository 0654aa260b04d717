// A task run counts only on the learner's frontier, its rate is rounded half-to-even in
// integers, and passing advances the progress before the pass box says so.
#include "core/ui/TaskRules.h"
#include "core/Module1.h"
#include "core/ui/Progress.h"
#include "platform/ui/MsgBox.h"
#include "support/MsgBoxRecorder.h"
#include "support/ProgramFixture.h"

#include <QList>

namespace
{

class TaskRulesTest : public ProgramFixture
{
protected:
    // Puts the open lesson and task on the saved progress, which is the only position where
    // EndOfRun counts a run.
    void frontier(qint16 lesson, qint16 task)
    {
        OpenLesson = ProgressLesson = lesson;
        CurrentTask = ProgressTask = task;
    }
};

} // namespace

TEST(RatePercentTest, RoundsHalfToEvenInIntegers)
{
    struct Case {
        int right;
        int total;
        int rate;
    } cases[] = {
        { 2, 3, 67 },
        { 3, 4, 75 },
        { 1, 2, 50 },
        { 5, 8, 62 },
        { 7, 8, 88 },
        { 4, 5, 80 },
        { 7, 9, 78 },
        { 8, 10, 80 },
        { 8, 11, 73 },
        { 4, 7, 57 },
        { 1, 40, 2 },
        { 3, 40, 8 },
        { 23, 40, 58 },
        { 1, 200, 0 },
        { 3, 200, 2 },
        { 0, 5, 0 },
        { 5, 5, 100 },
        { 0, 0, 0 },
        { 32767, 32767, 100 },
    };
    // The ties pin the rounding: 5/8 = 62.5 gives 62, 7/8 = 87.5 gives 88, 1/40 = 2.5 gives 2,
    // 3/40 = 7.5 gives 8 and 1/200 = 0.5 gives 0. Zero of zero gives 0 rather than a division by
    // zero.
    for (const Case& c : cases)
        EXPECT_EQ(RatePercent(c.right, c.total), c.rate) << c.right << " of " << c.total;
}

TEST(RatePercentTest, MatchesExactRoundingForEveryRunUpToTwoHundred)
{
    for (int total = 1; total <= 200; ++total)
        for (int right = 0; right <= total; ++right) {
            // Twice the distance to the lower whole percent, against the whole step, decides.
            const int lower = 100 * right / total;
            // Five of eight: lower = 500/8 = 62, twice = 2*(500-496) = 8, which equals total, and
            // 62 is even, so 62. Seven of eight: lower = 87, twice = 8 = total, 87 is odd, so 88.
            const int twice = 2 * (100 * right - lower * total);
            const int expected = twice > total || (twice == total && lower % 2 == 1) ? lower + 1 : lower;
            ASSERT_EQ(RatePercent(right, total), expected) << right << " of " << total;
        }
}

TEST(ShownRateTest, ReadsTheLeadingWholeNumber)
{
    struct Case {
        const char* text;
        int value;
    } cases[] = { { "80", 80 }, { "79", 79 }, { "  62", 62 }, { "100%", 100 }, { "", 0 }, { "abc", 0 }, { "7 5", 7 } };
    // Leading spaces are skipped and reading stops at the first non-digit, so "100%" gives 100 and
    // "7 5" gives 7. Text with no leading digit gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(ShownRate(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(TaskRulesTest, BoxTextsAreTheProgramsOwn)
{
    // Only the last-task pass text names the lesson, so the open lesson must be set before it is
    // built.
    OpenLesson = 12;
    // The texts are compared character for character, spacing and final punctuation included, so
    // any change of wording fails here.
    EXPECT_EQ(PassText(2), QStringLiteral("You have finished task 2. Let's go on to do task 3."));
    EXPECT_EQ(PassText(3), QStringLiteral("You have finished task 3. Let's go on to do task 4."));
    EXPECT_EQ(PassText(4), QStringLiteral("You have finished task 4. Let's  go on to do task 5."));
    EXPECT_EQ(PassText(5), QStringLiteral("You have finished task 5. Let's go on to do task 6."));
    EXPECT_EQ(PassText(6), QStringLiteral("You have finished task 6. Let's go on to do task 7."));
    EXPECT_EQ(PassText(7),
        QStringLiteral("Great! You have finished studying lesson 12. Let's do the next lesson tomorrow.\r\nAs long as "
                       "you keep doing one lesson per day, your Chinese will make a great progress soon!"));
    EXPECT_EQ(FailText(2), QStringLiteral("Your correctness rate hasn't reached 80%. Do task 2 again, please."));
    EXPECT_EQ(FailText(3), QStringLiteral("Your correctness rate hasn't reached 80%. Do task 3 again, please."));
    EXPECT_EQ(FailText(4), QStringLiteral("Your correctness rate hasn't reached 80%. Do task 4 again, please."));
    EXPECT_EQ(FailText(5), QStringLiteral("Your correctness rate hasn't reached 80%. Do task 5 again, please"));
    EXPECT_EQ(FailText(7), QStringLiteral("You haven't correctly answer all the questions. Do task 7 again, please"));
    // Tasks 1 to 5 end with "the next task"; tasks 6 and 7, checked below, end with "the next
    // lesson".
    for (int n : { 1, 2, 3, 4, 5 })
        EXPECT_EQ(LeaveText(n),
            QStringLiteral("You haven't finished task %1 yet. Let's finish task %1 now, otherwise you are unable to do "
                           "the next task.")
                .arg(n));
    EXPECT_EQ(LeaveText(6),
        QStringLiteral("You haven't finished task 6 yet. Let's finish task 6 now, otherwise you are unable to do the "
                       "next lesson."));
    EXPECT_EQ(LeaveText(7),
        QStringLiteral("You haven't finished task 7 yet. Let's finish task 7 now, otherwise you are unable to do the "
                       "next lesson."));
}

TEST_F(TaskRulesTest, LeavingAnUnfinishedTaskAsksAndOkMeansStay)
{
    struct Case {
        bool mayLeave;
        int answer;
        bool stays;
        int boxes;
    } cases[] = {
        { false, vbOK, true, 1 },
        { false, vbCancel, false, 1 },
        { true, vbOK, false, 0 },
    };
    for (const Case& c : cases) {
        // The recorder answers each box with the case's button and keeps its text, style and
        // title.
        MsgBoxRecorder boxes(c.answer);
        // When leaving is not yet allowed, one OK/Cancel box asks: OK keeps the learner in the
        // task and Cancel lets them go. When leaving is allowed, no box is shown.
        EXPECT_EQ(StayInTask(3, c.mayLeave), c.stays);
        ASSERT_EQ(boxes.boxes.size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(boxes.boxes.at(0).text, LeaveText(3));
            EXPECT_EQ(boxes.boxes.at(0).style, vbInformation + vbOKCancel);
            EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
        }
    }
}

TEST_F(TaskRulesTest, ARunOffTheFrontierIsReviewAndSaysNothing)
{
    struct Case {
        qint16 openLesson;
        qint16 currentTask;
    } cases[] = { { 11, 3 }, { 12, 2 }, { 13, 3 } };
    // Progress stays at lesson 12, task 3, while each case puts the open position an earlier
    // lesson, an earlier task or a later lesson away from it.
    for (const Case& c : cases) {
        ProgressLesson = 12;
        ProgressTask = 3;
        OpenLesson = c.openLesson;
        CurrentTask = c.currentTask;
        MsgBoxRecorder boxes;
        bool mayLeave = true;
        // Even a passed run off the frontier returns Review, shows no box, leaves ProgressTask
        // unchanged and writes no Study.zem.
        EXPECT_EQ(EndOfRun(3, true, mayLeave), RunEnd::Review);
        EXPECT_TRUE(boxes.boxes.isEmpty());
        EXPECT_EQ(ProgressTask, 3);
        EXPECT_FALSE(exists("Study.zem"));
    }
}

TEST_F(TaskRulesTest, AFailedRunShowsTheFailBoxAndAdvancesNothing)
{
    frontier(12, 5);
    MsgBoxRecorder boxes;
    bool mayLeave = false;
    // A failed run on the frontier shows one box with only an information style and no Cancel. It
    // keeps mayLeave false and neither moves nor saves the progress.
    EXPECT_EQ(EndOfRun(5, false, mayLeave), RunEnd::Failed);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, FailText(5));
    EXPECT_EQ(boxes.boxes.at(0).style, int(vbInformation));
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
    EXPECT_FALSE(mayLeave);
    EXPECT_EQ(ProgressTask, 5);
    EXPECT_FALSE(exists("Study.zem"));
}

TEST_F(TaskRulesTest, APassAdvancesAndSavesBeforeThePassBoxWhicheverButton)
{
    struct Case {
        qint16 task;
        int answer;
        RunEnd end;
        QByteArray saved; // lesson and task reached, little-endian
    } cases[] = {
        { 3, vbOK, RunEnd::Close, QByteArray::fromHex("0c000400") },
        { 3, vbCancel, RunEnd::Stay, QByteArray::fromHex("0c000400") },
        { 7, vbOK, RunEnd::Close, QByteArray::fromHex("0d000100") },
    };
    for (const Case& c : cases) {
        // Each case sets its own frontier, because the previous case's pass moved the progress on.
        frontier(12, c.task);
        QList<QByteArray> savedWhenAsked;
        // The responder runs while the pass box is up, so reading Study.zem inside it proves the
        // new progress was written before the learner answers.
        SetMsgBoxResponder([&](const QString& text, int style, const QString& title) {
            EXPECT_EQ(text, PassText(c.task));
            EXPECT_EQ(style, vbInformation + vbOKCancel);
            EXPECT_EQ(title, QStringLiteral("Advice"));
            savedWhenAsked.append(readFile("Study.zem"));
            return c.answer;
        });
        bool mayLeave = false;
        // Either button sets mayLeave; OK gives Close and Cancel gives Stay. Passing task 7 is
        // expected to save the start of the next lesson.
        EXPECT_EQ(EndOfRun(c.task, true, mayLeave), c.end);
        SetMsgBoxResponder({});
        EXPECT_TRUE(mayLeave);
        // Exactly one pass box was shown, and the file it saw already held the final bytes.
        EXPECT_EQ(savedWhenAsked, QList<QByteArray> { c.saved });
        EXPECT_EQ(readFile("Study.zem"), c.saved);
        // A second run of the same window no longer counts.
        MsgBoxRecorder boxes;
        // The pass moved the progress past this task, so running it again is off the frontier and
        // counts as review.
        EXPECT_EQ(EndOfRun(c.task, true, mayLeave), RunEnd::Review);
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
}
