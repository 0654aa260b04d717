// The questions window: up to four answers a question, a question is right when the ticks
// match the marks, one right question passes the lesson on the frontier, and a missing or
// broken question file leaves a window that says so and closes.
#include "DrillsFixture.h"

#include "core/ui/TaskRules.h"
#include "drills/Question.h"

#include <QTest>

namespace
{

class QuestionTest : public DrillsFixture
{
protected:
    // Writes lesson n's question file: a number before each question, its answers after it.
    void writeQuestions(int n, const QList<QStringList>& questions)
    {
        QStringList lines;
        for (int q = 0; q < questions.size(); ++q) {
            lines.append(QString::number(q + 1));
            lines += questions.at(q);
            lines.append(QString());
        }
        writeDataFile(QStringLiteral("Lessons/Script/Lesson_%1/ogae.zem").arg(n), lines, QStringLiteral("RQ"));
    }

    void writeThreeQuestions(int n)
    {
        writeQuestions(
            n, { { "What?", "#Yes", "No" }, { "Which?", "a", "#b", "c", "#d" }, { "Who?", "x", "y", "#z" } });
    }

    Question& open(int n, qint16 lesson, qint16 task)
    {
        pick(n, lesson, task);
        openTask(7);
        return *Windows::Loaded<Question>();
    }

    // Ticks the answers given (0 to 3) and presses OK.
    static void answer(Question& w, std::initializer_list<int> ticks)
    {
        for (int k : ticks)
            w.Check2(k).setValue(1);
        ASSERT_TRUE(w.Command2.isEnabled());
        ASSERT_EQ(w.Command2.Caption(), QStringLiteral("OK"));
        w.Command2.click();
    }

    static void next(Question& w)
    {
        ASSERT_EQ(w.Command2.Caption(), QStringLiteral("Next"));
        w.Command2.click();
    }
};

} // namespace

TEST_F(QuestionTest, ShowsUpToFourAnswersWithoutTheirMarks)
{
    writeQuestions(12, { { "What?", "#Yes", "No" }, { "Many?", "a", "#b", "c", "d", "#e", "#f" } });
    Question& w = open(12, 12, 7);
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("Question 1"));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("What?"));
    EXPECT_EQ(w.Text2(0).Text(), QStringLiteral("Yes"));
    EXPECT_EQ(w.Text2(1).Text(), QStringLiteral("No"));
    for (int k : { 2, 3 }) {
        EXPECT_TRUE(w.Text2(k).Text().isEmpty());
        EXPECT_FALSE(w.Check2(k).Visible());
    }
    EXPECT_TRUE(w.Check2(1).Visible());
    EXPECT_FALSE(w.Command2.isEnabled());
    EXPECT_TRUE(HideExamples);

    answer(w, { 0 });
    next(w);
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("Question 2"));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Many?"));
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(w.Check2(k).Visible());
        EXPECT_TRUE(w.Check2(k).isEnabled());
        EXPECT_EQ(w.Check2(k).Value(), 0);
    }
    EXPECT_EQ(w.Text2(3).Text(), QStringLiteral("d"));
    EXPECT_FALSE(w.Command2.isEnabled());
    EXPECT_TRUE(w.Label3(2).Caption().isEmpty());
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(QuestionTest, AQuestionIsRightWhenTheTicksMatchTheShownMarks)
{
    struct Case {
        QStringList question;
        std::initializer_list<int> ticks;
        bool right;
    } cases[] = {
        { { "Q", "#a", "b" }, { 0 }, true },
        { { "Q", "#a", "b" }, { 0, 1 }, false },
        { { "Q", "#a", "b" }, { 1 }, false },
        { { "Q", "#a", "b", "#c", "d" }, { 0, 2 }, true },
        { { "Q", "#a", "b", "#c", "d" }, { 0 }, false },
        { { "Q", "#a", "b", "#c", "d" }, { 0, 2, 3 }, false },
        // The fifth and sixth answers are never shown, and their marks count for nothing.
        { { "Q", "a", "#b", "c", "d", "#e", "#f" }, { 1 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.join(QLatin1Char(' ')).toStdString());
        writeQuestions(12, { c.question, { "Second", "#s", "t" } });
        Question& w = open(12, 12, 7);
        player.clearCommands();
        answer(w, c.ticks);
        EXPECT_EQ(w.Label3(2).Caption(), c.right ? QStringLiteral("Right  正确") : QStringLiteral("Wrong  不对"));
        EXPECT_EQ(w.Label3(0).Caption(), c.right ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(w.Label3(1).Caption(), c.right ? QStringLiteral("0") : QStringLiteral("1"));
        ASSERT_TRUE(player.lastStarted());
        EXPECT_TRUE(player.lastStarted()->FileName().endsWith(
            c.right ? QStringLiteral("Sound/right.WAV") : QStringLiteral("Sound/wrong.WAV")));
        for (int k = 0; k < 4; ++k)
            EXPECT_FALSE(w.Check2(k).isEnabled());
        EXPECT_EQ(w.Command2.Caption(), QStringLiteral("Next"));
        EXPECT_TRUE(w.Command2.isEnabled());
        MsgBoxRecorder boxes(vbCancel);
        Windows::Unload(&w);
    }
}

TEST_F(QuestionTest, ATickEnablesOkAndUntickingLeavesItEnabled)
{
    writeThreeQuestions(12);
    Question& w = open(12, 12, 7);
    // A click on a disabled box does nothing.
    EXPECT_FALSE(w.Command2.isEnabled());
    QTest::mouseClick(&w.Check2(1), Qt::LeftButton);
    EXPECT_EQ(w.Check2(1).Value(), 1);
    EXPECT_TRUE(w.Command2.isEnabled());
    QTest::mouseClick(&w.Check2(1), Qt::LeftButton);
    EXPECT_EQ(w.Check2(1).Value(), 0);
    EXPECT_TRUE(w.Command2.isEnabled());
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(QuestionTest, OneRightQuestionOnTheFrontierFinishesTheLesson)
{
    for (int button : { vbOK, vbCancel }) {
        SCOPED_TRACE(button);
        writeThreeQuestions(12);
        Question& w = open(12, 12, 7);
        const QPointer<Question> guard(&w);
        MsgBoxRecorder boxes(button);
        answer(w, { 1 });
        next(w);
        answer(w, { 1, 3 });
        next(w);
        EXPECT_TRUE(boxes.boxes.isEmpty());
        answer(w, { 0 });

        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, PassText(7));
        EXPECT_TRUE(boxes.boxes.at(0).text.startsWith(QStringLiteral("Great! You have finished studying lesson 12.")));
        EXPECT_EQ(boxes.boxes.at(0).style, vbInformation + vbOKCancel);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
        EXPECT_EQ(readFile("Study.zem"), progressBytes(13, 1));
        EXPECT_EQ(ProgressLesson, 13);
        EXPECT_EQ(ProgressTask, 1);

        if (button == vbOK) {
            EXPECT_FALSE(Windows::IsLoaded<Question>());
            EXPECT_EQ(CurrentTask, 0);
            EXPECT_FALSE(HideExamples);
            expectMenusBack();
            EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(7));
        } else {
            ASSERT_TRUE(guard);
            EXPECT_TRUE(w.Visible());
            EXPECT_FALSE(w.Command2.isEnabled());
            // The task was passed: leaving asks nothing now.
            ASSERT_TRUE(Windows::Unload(&w));
            EXPECT_EQ(boxes.boxes.size(), 1);
            EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(7));
        }
    }
}

TEST_F(QuestionTest, AllWrongOnTheFrontierFailsAndStartsAgain)
{
    writeThreeQuestions(12);
    Question& w = open(12, 12, 7);
    MsgBoxRecorder boxes;
    answer(w, { 1 });
    next(w);
    answer(w, { 0 });
    next(w);
    answer(w, { 0 });
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text,
        QStringLiteral("You haven't correctly answer all the questions. Do task 7 again, please"));
    EXPECT_EQ(boxes.boxes.at(0).style, int(vbInformation));
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
    EXPECT_FALSE(exists("Study.zem"));
    EXPECT_EQ(ProgressTask, 7);

    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("Question 1"));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("What?"));
    EXPECT_EQ(w.Label3(0).Caption(), QStringLiteral("0"));
    EXPECT_EQ(w.Label3(1).Caption(), QStringLiteral("0"));
    EXPECT_EQ(w.RightCount, 0);
    EXPECT_EQ(w.WrongCount, 0);
    EXPECT_TRUE(w.Command2.isEnabled());
    EXPECT_EQ(w.Command2.Caption(), QStringLiteral("OK"));
    EXPECT_TRUE(w.Check2(0).isEnabled());

    // The second round can pass.
    answer(w, { 0 });
    next(w);
    answer(w, { 0 });
    next(w);
    answer(w, { 2 });
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes.at(1).text, PassText(7));
    EXPECT_FALSE(Windows::IsLoaded<Question>());
}

TEST_F(QuestionTest, InReviewTheLastQuestionEndsQuietly)
{
    writeThreeQuestions(3);
    Question& w = open(3, 12, 7);
    MsgBoxRecorder boxes;
    answer(w, { 0 });
    next(w);
    answer(w, { 1, 3 });
    next(w);
    answer(w, { 2 });
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(w.Command2.isEnabled());
    EXPECT_EQ(w.Label3(0).Caption(), QStringLiteral("3"));
    EXPECT_FALSE(exists("Study.zem"));
    ASSERT_TRUE(Windows::Unload(&w));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(QuestionTest, LeavingUnfinishedAsksAndOkStays)
{
    writeThreeQuestions(12);
    Question& w = open(12, 12, 7);
    answer(w, { 0 });
    {
        MsgBoxRecorder boxes(vbOK);
        w.Command1.click();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, LeaveText(7));
        EXPECT_EQ(boxes.boxes.at(0).style, vbInformation + vbOKCancel);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
        ASSERT_TRUE(Windows::IsLoaded<Question>());
        EXPECT_EQ(w.Label3(2).Caption(), QStringLiteral("Right  正确"));
        EXPECT_EQ(w.Command2.Caption(), QStringLiteral("Next"));
        EXPECT_EQ(CurrentTask, 7);
        // The window manager's close asks the same.
        w.close();
        EXPECT_EQ(boxes.boxes.size(), 2);
        EXPECT_TRUE(Windows::IsLoaded<Question>());
    }
    MsgBoxRecorder boxes(vbCancel);
    w.Command1.click();
    EXPECT_FALSE(Windows::IsLoaded<Question>());
    EXPECT_EQ(CurrentTask, 0);
    EXPECT_FALSE(HideExamples);
    expectMenusBack();
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(7));
    EXPECT_TRUE(player.commandNames(&backdrop().MMControl1).contains(QStringLiteral("Close")));
}

TEST_F(QuestionTest, EscDoesNothing)
{
    writeThreeQuestions(12);
    Question& w = open(12, 12, 7);
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClick(&w.Check2(0), Qt::Key_Escape);
    EXPECT_TRUE(Windows::IsLoaded<Question>());
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(QuestionTest, AShortQuestionIsReportedAndStaysInTheQuiz)
{
    MsgBoxRecorder boxes;
    writeQuestions(12, { { "One answer", "#only" }, { "Fine", "#a", "b" }, { "Last", "#z" } });
    Question& w = open(12, 12, 7);
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("Error: Question 1 has no enough answers."));
    EXPECT_EQ(boxes.boxes.at(0).style, int(vbExclamation));
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.boxes.at(1).text, QStringLiteral("Error: Question 3 has no enough answers."));
    EXPECT_EQ(w.QuestionCount, 3);
    EXPECT_EQ(w.Text2(0).Text(), QStringLiteral("only"));
    EXPECT_FALSE(w.Check2(1).Visible());
    boxes.queueAnswers({ vbCancel });
    Windows::Unload(&w);
}

TEST_F(QuestionTest, AQuestionWithoutAnswersSaysSoAndOkPassesOverIt)
{
    struct Case {
        const char* name;
        QList<QStringList> questions;
        int empty; // the question without answers
    } cases[] = {
        { "first of two", { { "Empty?" }, { "Fine", "#a", "b" } }, 1 },
        { "last of two", { { "Fine", "#a", "b" }, { "Empty?" } }, 2 },
        { "the only one", { { "Empty?" } }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxRecorder boxes;
        writeQuestions(12, c.questions);
        Question& w = open(12, 12, 7);
        w.Show();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("Error: Question %1 has no enough answers.").arg(c.empty));
        for (int q = 1; q <= w.QuestionCount; ++q) {
            ASSERT_EQ(w.CurrentQuestion, q);
            if (q != c.empty) {
                answer(w, { 0 });
            } else {
                for (int k = 0; k < 4; ++k)
                    EXPECT_FALSE(w.Check2(k).isVisible()) << k;
                EXPECT_EQ(w.Label3(2).Caption(), QStringLiteral("No answers  没有答案"));
                ASSERT_TRUE(w.Command2.isEnabled());
                ASSERT_EQ(w.Command2.Caption(), QStringLiteral("OK"));
                QTest::mouseClick(&w.Command2, Qt::LeftButton);
            }
            if (q < w.QuestionCount) {
                EXPECT_EQ(w.Label3(1).Caption(), QStringLiteral("0"));
                ASSERT_TRUE(w.Command2.isEnabled());
                next(w);
            }
        }
        // Passed over, the question counts neither way; the lesson is finished.
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_EQ(boxes.boxes.at(1).text, PassText(7));
        EXPECT_EQ(readFile("Study.zem"), progressBytes(13, 1));
        EXPECT_FALSE(Windows::IsLoaded<Question>());
    }
}

TEST_F(QuestionTest, AMissingOrEmptyQuestionFileSaysSoAndTheWindowCloses)
{
    struct Case {
        const char* name;
        bool write;
        QStringList lines;
        QString message;
    } cases[] = {
        { "missing", false, {}, QStringLiteral("Fail to find question file.") },
        { "no question", true, { QStringLiteral("just words"), QStringLiteral("and more") },
            QStringLiteral("The file %1Lessons/Script/Lesson_12/ogae.zem is corrupted!") },
        { "empty", true, {}, QStringLiteral("The file %1Lessons/Script/Lesson_12/ogae.zem is corrupted!") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("Lessons/Script/Lesson_12/ogae.zem"));
        if (c.write)
            writeDataFile(QStringLiteral("Lessons/Script/Lesson_12/ogae.zem"), c.lines, QStringLiteral("RQ"));
        MsgBoxRecorder boxes;
        Question& w = open(12, 12, 7);
        EXPECT_TRUE(boxes.boxes.isEmpty());
        for (int k = 0; k < 4; ++k)
            EXPECT_FALSE(w.Check2(k).isEnabled());
        EXPECT_FALSE(w.Command2.isEnabled());
        EXPECT_EQ(w.Timer1.Interval(), 1000);
        fire(w.Timer1);
        EXPECT_FALSE(w.Timer1.Enabled());
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(
            boxes.boxes.at(0).text, c.message.contains(QLatin1String("%1")) ? c.message.arg(AppFolder) : c.message);
        EXPECT_EQ(boxes.boxes.at(0).style, int(vbExclamation));
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
        // Nothing can be answered, so even on the frontier the window closes without asking.
        ASSERT_TRUE(Windows::Unload(&w));
        EXPECT_EQ(boxes.boxes.size(), 1);
        expectMenusBack();
    }
}
