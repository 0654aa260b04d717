// On the sample course, the blanks (task 4) and then finding the sentence (task 5) of each lesson are passed from the
// lesson chooser by a learner who knows the lesson's text, each pass writing the next task into the progress file.
#include "SampleLessonFixture.h"

#include "support/MsgBoxRecorder.h"

#include "core/ui/TaskRules.h"
#include "drills/Exercise3.h"
#include "drills/FindSentence.h"
#include "drills/Result1.h"

#include <QTest>

namespace
{

class SampleLessonDrillsTest : public SampleLessonFixture, public ::testing::WithParamInterface<int>
{
protected:
    static QByteArray progressBytes(int lesson, int task)
    {
        return QByteArray(1, char(lesson)) + QByteArray(1, '\0') + QByteArray(1, char(task)) + QByteArray(1, '\0');
    }

    // The answer of each blank as the learner reads it off the lesson's text: the text shown with each "(k)__" standing
    // for one of the text's characters (blanks and line breaks aside). Empty when the shown text is not the lesson's.
    static QStringList blankAnswers(const QString& shown, const QString& text)
    {
        static const QRegularExpression label(QStringLiteral("\\((\\d+)\\)__"));
        const QString s = withoutBlanks(shown);
        QString pattern;
        QList<int> numbers;
        qsizetype at = 0;
        for (const QRegularExpressionMatch& m : label.globalMatch(s)) {
            pattern += QRegularExpression::escape(s.mid(at, m.capturedStart() - at)) + QStringLiteral("(.)");
            numbers.append(m.captured(1).toInt());
            at = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(s.mid(at));
        const QRegularExpressionMatch match
            = QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(withoutBlanks(text));
        if (!match.hasMatch())
            return {};
        QStringList answers;
        for (int i = 0; i < numbers.size(); ++i) {
            if (numbers.at(i) != i + 1)
                return {};
            answers.append(match.captured(i + 1));
        }
        return answers;
    }

    // Task 4 from the chooser: every blank filled by a click on the candidate the text gives, the run handed in.
    void passBlanks(int n, const Source& source)
    {
        open(3);
        Exercise3* w = Windows::Loaded<Exercise3>();
        ASSERT_TRUE(w);
        w->Command4.click();
        ASSERT_GT(BlankCount, 0);
        const QStringList answers = blankAnswers(w->Text1.Text(), source.title + source.lines.join(QString()));
        ASSERT_EQ(answers.size(), BlankCount) << w->Text1.Text().toStdString();
        for (int k = 1; k <= BlankCount; ++k) {
            SCOPED_TRACE(k);
            w->Combo1.setListIndex(k - 1);
            // The blank chosen is the one selected in the text.
            const QString label = QStringLiteral("(%1)").arg(k);
            EXPECT_EQ(w->Text1.SelText(), QStringLiteral("__"));
            EXPECT_EQ(w->Text1.Text().mid(w->Text1.SelStart() - label.size(), label.size()), label);
            int candidate = 0;
            for (int i = 1; i <= 4 && candidate == 0; ++i)
                candidate = w->Label1(i).Caption() == answers.at(k - 1) ? i : 0;
            ASSERT_NE(candidate, 0) << "no candidate " << answers.at(k - 1).toStdString();
            QTest::mouseClick(&w->Label1(candidate), Qt::LeftButton);
        }

        // Handed in and passed; Cancel keeps the window with its results.
        MsgBoxRecorder boxes(vbCancel);
        boxes.queueAnswers({ vbYes });
        ASSERT_EQ(w->Command4.Caption(), QStringLiteral("Done"));
        w->Command4.click();
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_EQ(boxes.boxes.at(1).text, PassText(4));
        EXPECT_EQ(w->Label4.Caption(), QStringLiteral("100"));
        EXPECT_EQ(w->RightCount, BlankCount);
        ASSERT_TRUE(Windows::IsLoaded<Result1>());
        EXPECT_EQ(Windows::Loaded<Result1>()->ListView1.ItemCount(), BlankCount);
        EXPECT_EQ(readFile(QStringLiteral("Study.zem")), progressBytes(n, 5));
        w->Command2.click();
        EXPECT_EQ(boxes.boxes.size(), 2);
        EXPECT_FALSE(Windows::IsLoaded<Exercise3>());
        EXPECT_FALSE(Windows::IsLoaded<Result1>());
        expectMenusBack();
        EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(4));
    }

    // Task 5 from the chooser: each sentence heard to its end and found among the three; OK on the pass closes.
    void passFindSentence(int n, const Source& source)
    {
        open(4);
        FindSentence* w = Windows::Loaded<FindSentence>();
        ASSERT_TRUE(w);
        MsgBoxRecorder boxes(vbOK);
        w->Command5.click();
        int asked = 0;
        for (; Windows::IsLoaded<FindSentence>() && asked < 100; ++asked) {
            const int k = heardLine(&w->MMControl1);
            ASSERT_TRUE(k >= 1 && k <= source.lines.size()) << "sentence " << asked + 1 << " is not a line heard";
            ASSERT_TRUE(player.finish(&w->MMControl1)) << "sentence " << asked + 1 << " is not playing";
            const QString sentence = source.lines.at(k - 1).trimmed();
            int right = -1;
            for (int b = 0; b < 3; ++b) {
                if (w->Text1(b).Text() == sentence) {
                    EXPECT_EQ(right, -1) << "two boxes hold " << sentence.toStdString();
                    right = b;
                }
            }
            ASSERT_NE(right, -1) << "no box holds " << sentence.toStdString();
            w->Command2(right).click();
            if (!Windows::IsLoaded<FindSentence>())
                break;
            EXPECT_EQ(w->Label2.Caption(), QStringLiteral("Right  正确!"));
            ASSERT_TRUE(w->Command4.isEnabled());
            w->Command4.click();
        }
        EXPECT_FALSE(Windows::IsLoaded<FindSentence>());
        EXPECT_GT(asked, 1);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, PassText(5));
        EXPECT_EQ(readFile(QStringLiteral("Study.zem")), progressBytes(n, 6));
        expectMenusBack();
        EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(5));
    }
};

} // namespace

TEST_P(SampleLessonDrillsTest, TheBlanksThenFindingTheSentenceArePassedInTurn)
{
    const int n = GetParam();
    const Source source = lessonSource(n);
    ASSERT_FALSE(source.lines.isEmpty());
    seed(unsigned(n));
    ASSERT_NO_FATAL_FAILURE(openSampleLesson(n, 4));
    ASSERT_NO_FATAL_FAILURE(passBlanks(n, source));
    ASSERT_EQ(ProgressTask, 5);
    ASSERT_NO_FATAL_FAILURE(passFindSentence(n, source));
    EXPECT_EQ(ProgressTask, 6);
}

INSTANTIATE_TEST_SUITE_P(Lessons, SampleLessonDrillsTest, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 81, 82),
    [](const ::testing::TestParamInfo<int>& info) { return "Lesson" + std::to_string(info.param); });
