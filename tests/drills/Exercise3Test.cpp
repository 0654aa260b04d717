// The blanks task: each blank is selected where it was made, filled from candidates that hold its answer, and
// scored with unanswered blanks counting against the learner; the results list shows and speaks each blank, and a
// text without room for a blank says so instead of giving a rate.
#include "DrillsFixture.h"

#include "core/ui/TaskRules.h"
#include "drills/Exercise3.h"
#include "drills/Result1.h"
#include "platform/base/Random.h"
#include "reading/Zoom.h"

#include <QPointer>
#include <QTest>

#include <random>

namespace
{

// Twenty distinct characters: with no padding and every draw 0.05, a blank falls on every second one.
const QString Twenty = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛壬癸");

class Exercise3Test : public DrillsFixture
{
protected:
    // Lesson n opened with its text, at progress (lesson, task), task 4 opened from the chooser.
    Exercise3& open(int n, qint16 lesson, qint16 task, const QStringList& lines, const QString& title)
    {
        pick(n, lesson, task);
        SetTable(TextLines, TextLineCount, toArray(lines));
        TextTitle = title;
        openTask(4);
        return *Windows::Loaded<Exercise3>();
    }

    // Every draw gives 0.05: blanks two characters apart, candidates the first answers.
    void steadyDraws()
    {
        SetRandomSource([] { return 0.05; });
    }

    static Array1<QString> toArray(const QStringList& lines)
    {
        Array1<QString> a;
        for (const QString& l : lines)
            a.append(l);
        return a;
    }

    static void addCharacter(const QString& c, const QString& letter, const QString& syllable, const QString& tone)
    {
        CharacterEntry e;
        e.Char = c;
        e.ReadingCount = 1;
        e.Readings.append({ letter, syllable, syllable, tone, tone, tone });
        CharacterIndex.append(e);
        CharacterCount = qint16(CharacterIndex.size());
    }

    static int candidateWith(Exercise3& w, const QString& c)
    {
        for (int i = 1; i <= 4; ++i)
            if (w.Label1(i).Caption() == c)
                return i;
        return 0;
    }

    // Fills blank k (from 1) with its answer or with another candidate, by a click on the candidate.
    static void fill(Exercise3& w, int k, bool right)
    {
        w.Combo1.setListIndex(k - 1);
        int i = 0;
        for (int j = 1; j <= 4 && i == 0; ++j) {
            const QString c = w.Label1(j).Caption();
            if (!c.isEmpty() && (c == Blanks(k).Correct) == right)
                i = j;
        }
        ASSERT_NE(i, 0) << "blank " << k;
        QTest::mouseClick(&w.Label1(i), Qt::LeftButton);
    }

    // The selection in Text1 and the three characters before it.
    static QString selectedBlank(Exercise3& w)
    {
        const int start = w.Text1.SelStart();
        return w.Text1.Text().mid(qMax(0, start - 4), qMin(start, 4)) + QLatin1Char('|') + w.Text1.SelText();
    }

    static void done(Exercise3& w, MsgBoxRecorder& boxes, QList<int> answers)
    {
        boxes.queueAnswers(answers);
        ASSERT_EQ(w.Command4.Caption(), QStringLiteral("Done"));
        w.Command4.click();
    }
};

} // namespace

TEST_F(Exercise3Test, OpensIdleBesideItsEmptyResultsList)
{
    Exercise3& w = open(12, 12, 4, { Twenty }, QString(28, QLatin1Char('x')));
    EXPECT_TRUE(HideExamples);
    EXPECT_EQ(w.Command4.Caption(), QStringLiteral("Start"));
    EXPECT_TRUE(w.Text1.Text().isEmpty());
    EXPECT_FALSE(w.Combo1.isEnabled());
    EXPECT_FALSE(w.Command1.isEnabled());
    EXPECT_FALSE(w.Command3.isEnabled());
    EXPECT_FALSE(w.Label1(0).Visible());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(w.Label1(i).Visible());
        EXPECT_TRUE(w.Label1(i).Caption().isEmpty());
        EXPECT_EQ(w.Label1(i).Top(), w.Label1(0).Top());
        EXPECT_EQ(
            w.Label1(i).Left(), i == 1 ? w.Label1(0).Left() : w.Label1(i - 1).Left() + w.Label1(i - 1).Width() + 26);
    }
    Result1* r = Windows::Loaded<Result1>();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Visible());
    EXPECT_EQ(r->Caption(), QStringLiteral("Kyes and Results"));
    EXPECT_EQ(r->ListView1.ItemCount(), 0);
    EXPECT_EQ(r->ListView1.headerItem()->text(2), QStringLiteral("English"));
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(Exercise3Test, StartSelectsTheFirstBlankAndDealsEveryAnswerOfAFewBlanks)
{
    steadyDraws();
    Exercise3& w = open(12, 12, 4, { QStringLiteral("一二三四五六") }, QString(28, QLatin1Char('x')));
    w.Command4.click();
    EXPECT_EQ(w.Command4.Caption(), QStringLiteral("Done"));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("一(1)__三(2)__五(3)__"));
    EXPECT_EQ(BlankCount, 3);
    EXPECT_EQ(w.Combo1.ListCount(), 3);
    EXPECT_EQ(w.Combo1.ListIndex(), 0);
    EXPECT_EQ(selectedBlank(w), QStringLiteral("一(1)|__"));
    EXPECT_FALSE(w.Command1.isEnabled());
    EXPECT_TRUE(w.Command3.isEnabled());
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("0"));
    QStringList shown;
    for (int i = 1; i <= 3; ++i)
        shown.append(w.Label1(i).Caption());
    shown.sort();
    EXPECT_EQ(shown, QStringList({ "二", "六", "四" }));
    EXPECT_TRUE(w.Label1(4).Caption().isEmpty());

    // The arrows step through the blanks and stop at the ends.
    w.Command3.click();
    w.Command3.click();
    EXPECT_EQ(selectedBlank(w), QStringLiteral("五(3)|__"));
    EXPECT_TRUE(w.Command1.isEnabled());
    EXPECT_FALSE(w.Command3.isEnabled());
    w.Command1.click();
    EXPECT_EQ(w.Combo1.ListIndex(), 1);
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(Exercise3Test, ABlankIsSelectedWhereItWasMadeEvenWhenTheTextHoldsItsNumber)
{
    auto engine = std::make_shared<std::mt19937>(3);
    SetRandomSource([engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
    // "(1)" and "(10)" stand in the text before the blanks of those numbers, after the padding of 54 blanks.
    const QString chinese = QStringLiteral("我每天早上七点起床。我先喝一杯牛奶，再吃早饭。八点我坐公共汽车去学校。"
                                           "上午我们有四节课。中午我和朋友在食堂吃午饭。下午我去图书馆看书。");
    Exercise3& w = open(12, 12, 4, { QStringLiteral("(1)(10)__") + chinese + chinese }, QStringLiteral("题"));
    w.Command4.click();
    ASSERT_GE(BlankCount, 10);
    const QString text = w.Text1.Text();
    EXPECT_EQ(text.indexOf(QStringLiteral("(1)")), 54);
    EXPECT_EQ(text.indexOf(QStringLiteral("(10)")), 57);
    for (int k : { 1, 10 }) {
        w.Combo1.setListIndex(k - 1);
        const QString label = QLatin1Char('(') + QString::number(k) + QLatin1Char(')');
        EXPECT_GT(w.Text1.SelStart(), 63);
        EXPECT_EQ(text.mid(w.Text1.SelStart() - label.size(), label.size()), label);
        EXPECT_EQ(w.Text1.SelText(), QStringLiteral("__"));
    }
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(Exercise3Test, ListeningLessonsPutTheTitleOnALineOfItsOwn)
{
    auto engine = std::make_shared<std::mt19937>(5);
    SetRandomSource([engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
    const QString title = QString(27, QChar(0x6211));
    Exercise3& w
        = open(81, 81, 4, { QStringLiteral("一二三四五六七八九十"), QStringLiteral("甲乙丙丁戊己庚辛壬癸") }, title);
    w.Command4.click();
    ASSERT_GT(BlankCount, 1);
    // Each blank put back gives the two blanks of padding, the title and the lines, each on a line of its own;
    // line breaks count two positions in the selection.
    QString text = w.Text1.Text();
    for (int k = BlankCount; k >= 1; --k) {
        w.Combo1.setListIndex(k - 1);
        const QString label = QLatin1Char('(') + QString::number(k) + QLatin1Char(')');
        const int start = w.Text1.SelStart();
        EXPECT_EQ(text.mid(start - label.size(), label.size()), label);
        EXPECT_EQ(w.Text1.SelText(), QStringLiteral("__"));
        text.replace(start - label.size(), label.size() + 2, Blanks(k).Correct);
    }
    EXPECT_EQ(text, QStringLiteral("  ") + title + QStringLiteral("\r\n一二三四五六七八九十\r\n甲乙丙丁戊己庚辛壬癸"));
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(Exercise3Test, FillingAnswersTheBlankAndMovesOnToTheNext)
{
    steadyDraws();
    Exercise3& w = open(12, 12, 4, { Twenty }, QString(28, QLatin1Char('x')));
    w.Command4.click();
    ASSERT_EQ(BlankCount, 10);
    // With more than four blanks the candidates are drawn for each blank chosen and always hold its answer.
    for (int k = 1; k <= 10; ++k) {
        w.Combo1.setListIndex(k - 1);
        EXPECT_NE(candidateWith(w, Blanks(k).Correct), 0) << k;
    }
    // Choosing the same blank again draws nothing new.
    SetRandomSource([] { return 0.9; });
    const QString before = w.Label1(1).Caption() + w.Label1(2).Caption() + w.Label1(3).Caption();
    w.Combo1.setListIndex(9);
    EXPECT_EQ(w.Label1(1).Caption() + w.Label1(2).Caption() + w.Label1(3).Caption(), before);
    steadyDraws();

    fill(w, 2, false);
    const QString wrong = Blanks(2).Given;
    EXPECT_NE(wrong, Blanks(2).Correct);
    EXPECT_EQ(w.Combo1.List(1), QStringLiteral("2 - ") + wrong);
    EXPECT_EQ(w.Combo1.ListIndex(), 2);
    EXPECT_TRUE(w.ClickLe2);
    // A second answer replaces the first.
    fill(w, 2, true);
    EXPECT_EQ(Blanks(2).Given, Blanks(2).Correct);
    EXPECT_EQ(w.Combo1.List(1), QStringLiteral("2 - ") + Blanks(2).Correct);
    // The last blank stays selected once filled.
    fill(w, 10, true);
    EXPECT_EQ(w.Combo1.ListIndex(), 9);
    EXPECT_EQ(selectedBlank(w), QStringLiteral("(10)|__"));
    // The text itself never changes.
    EXPECT_FALSE(w.Text1.Text().contains(Blanks(2).Correct));
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(Exercise3Test, ScoringCountsEmptyBlanksAgainstTheLearnerOnTheFrontier)
{
    struct Case {
        const char* name;
        int right;
        int wrong;
        int lines; // 10 blanks, or 11 with a longer text
        const char* rate;
        bool passes;
    } cases[] = {
        { "8 right, 1 wrong, 1 empty", 8, 1, 10, "80", true },
        { "8 right, 1 wrong, 2 empty", 8, 1, 11, "73", false },
        { "nothing answered", 0, 0, 10, "0", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steadyDraws();
        const QString text = c.lines == 10 ? Twenty : Twenty + QStringLiteral("子丑");
        Exercise3& w = open(12, 12, 4, { text }, QString(28, QLatin1Char('x')));
        const QPointer<Exercise3> guard(&w);
        w.Command4.click();
        ASSERT_EQ(BlankCount, c.lines);
        for (int k = 1; k <= c.right; ++k)
            fill(w, k, true);
        for (int k = c.right + 1; k <= c.right + c.wrong; ++k)
            fill(w, k, false);

        MsgBoxRecorder boxes(vbCancel);
        done(w, boxes, { vbNo });
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("Are you sure?"));
        EXPECT_EQ(boxes.boxes.at(0).style, 292);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Attention"));
        EXPECT_EQ(w.Command4.Caption(), QStringLiteral("Done"));
        EXPECT_TRUE(w.Combo1.isEnabled());

        done(w, boxes, { vbYes });
        ASSERT_EQ(boxes.boxes.size(), 3);
        EXPECT_EQ(boxes.boxes.at(2).text, c.passes ? PassText(4) : FailText(4));
        EXPECT_EQ(boxes.boxes.at(2).style, vbInformation + (c.passes ? vbOKCancel : vbOKOnly));
        EXPECT_EQ(readFile("Study.zem"), c.passes ? progressBytes(12, 5) : QByteArray());
        ASSERT_TRUE(guard);
        EXPECT_EQ(w.Label4.Caption(), QString::fromLatin1(c.rate));
        EXPECT_EQ(w.RightCount, c.right);
        EXPECT_EQ(w.WrongCount, c.wrong);
        EXPECT_EQ(w.EmptyCount, c.lines - c.right - c.wrong);
        EXPECT_EQ(w.Command4.Caption(), QStringLiteral("Start"));
        EXPECT_FALSE(w.Combo1.isEnabled());
        EXPECT_FALSE(w.Command1.isEnabled());
        EXPECT_FALSE(w.Command3.isEnabled());
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(w.Label1(i).Caption().isEmpty());
        EXPECT_EQ(Windows::Loaded<Result1>()->ListView1.ItemCount(), c.lines);

        // Passed with Cancel: the window stays and leaving asks nothing; failed: leaving asks.
        boxes.queueAnswers({ vbCancel });
        ASSERT_TRUE(Windows::Unload(&w));
        EXPECT_EQ(boxes.boxes.size(), c.passes ? 3 : 4);
        QFile::remove(path(QStringLiteral("Study.zem")));
    }
}

TEST_F(Exercise3Test, PassingWithOkClosesTheWindowAndItsList)
{
    steadyDraws();
    Exercise3& w = open(12, 12, 4, { Twenty }, QString(28, QLatin1Char('x')));
    w.Command4.click();
    for (int k = 1; k <= 10; ++k)
        fill(w, k, true);
    MsgBoxRecorder boxes(vbOK);
    done(w, boxes, { vbYes });
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes.at(1).text, QStringLiteral("You have finished task 4. Let's  go on to do task 5."));
    EXPECT_FALSE(Windows::IsLoaded<Exercise3>());
    EXPECT_FALSE(Windows::IsLoaded<Result1>());
    EXPECT_EQ(ProgressTask, 5);
    expectMenusBack();
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(4));
    EXPECT_FALSE(HideExamples);
}

TEST_F(Exercise3Test, OutsideTheFrontierScoringSaysNothing)
{
    steadyDraws();
    Exercise3& w = open(12, 12, 6, { Twenty }, QString(28, QLatin1Char('x')));
    w.Command4.click();
    for (int k = 1; k <= 10; ++k)
        fill(w, k, true);
    MsgBoxRecorder boxes;
    done(w, boxes, { vbYes });
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("100"));
    EXPECT_EQ(ProgressTask, 6);
    ASSERT_TRUE(Windows::Unload(&w));
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(Exercise3Test, ATextWithoutRoomForABlankSaysSoAndGivesNoRate)
{
    for (const QStringList& lines : { QStringList { QStringLiteral("Hello, world: 1, 2, 3.") }, QStringList() }) {
        Exercise3& w = open(12, 12, 4, lines, QString(28, QLatin1Char('x')));
        MsgBoxRecorder boxes(vbOK);
        w.Command4.click();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("No blank can be made in the text of this lesson."));
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Notice"));
        EXPECT_EQ(boxes.boxes.at(0).style, vbInformation);
        EXPECT_EQ(BlankCount, 0);
        EXPECT_EQ(w.Command4.Caption(), QStringLiteral("Start"));
        EXPECT_FALSE(w.Combo1.isEnabled());
        EXPECT_EQ(w.Combo1.ListCount(), 0);
        EXPECT_EQ(w.Label4.Caption(), QStringLiteral("0"));
        // Nothing to fill: a click on an empty candidate does nothing.
        QTest::mouseClick(&w.Label1(1), Qt::LeftButton);
        EXPECT_FALSE(w.ClickLe2);
        boxes.queueAnswers({ vbCancel });
        ASSERT_TRUE(Windows::Unload(&w));
    }
}

TEST_F(Exercise3Test, ACandidateRestingUnderTheMouseIsSpokenAfter400Ms)
{
    steadyDraws();
    addCharacter(QStringLiteral("二"), QStringLiteral("e"), QStringLiteral("er"), QStringLiteral("4"));
    Exercise3& w = open(12, 12, 4, { QStringLiteral("一二三四五六") }, QString(28, QLatin1Char('x')));
    w.Command4.click();
    const int spoken = candidateWith(w, QStringLiteral("二"));
    const int silent = candidateWith(w, QStringLiteral("四"));
    ASSERT_NE(spoken, 0);
    ASSERT_NE(silent, 0);
    EXPECT_EQ(w.CandidateEntry(spoken), QStringLiteral("1"));
    EXPECT_TRUE(w.CandidateEntry(silent).isEmpty());
    w.Combo1.setListIndex(1);
    w.Text1.setSelStart(0);

    player.clearCommands();
    w.Label1_MouseMove(spoken, 0, 0, 0, 0);
    EXPECT_TRUE(w.Label1(spoken).font().underline());
    EXPECT_EQ(player.commandNames(&backdrop().MMControl1), QStringList({ "Close" }));
    // The current blank is selected again.
    EXPECT_EQ(selectedBlank(w), QStringLiteral("三(2)|__"));
    ASSERT_TRUE(w.Timer2.Enabled());
    EXPECT_EQ(w.Timer2.Interval(), 400);
    fire(w.Timer2);
    EXPECT_FALSE(w.Timer2.Enabled());
    EXPECT_EQ(PlayingTone, QStringLiteral("4"));
    EXPECT_EQ(backdrop().MMControl1.FileName(), AppFolder + QStringLiteral("Phonetic Symbols/E/er4.wav"));

    // A character without an entry is marked but not spoken.
    w.Label1_MouseMove(silent, 0, 0, 0, 0);
    EXPECT_FALSE(w.Label1(spoken).font().underline());
    EXPECT_TRUE(w.Label1(silent).font().underline());
    EXPECT_FALSE(w.Timer2.Enabled());
    // Over the window the mark goes.
    w.Form_MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(w.Label1(silent).font().underline());
    EXPECT_EQ(w.HoverCandidate, 0);
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(Exercise3Test, ResultsListTheBlanksAndARowShowsAndSpeaksItsBlank)
{
    steadyDraws();
    addCharacter(QStringLiteral("癸"), QStringLiteral("g"), QStringLiteral("gui"), QStringLiteral("3"));
    Exercise3& w = open(12, 12, 6, { Twenty }, QString(28, QLatin1Char('x')));
    Result1& r = *Windows::Loaded<Result1>();
    w.Command4.click();
    MsgBoxRecorder boxes;

    // Scored with nothing filled: every blank is listed empty and rows answer no click.
    done(w, boxes, { vbYes });
    ASSERT_EQ(r.ListView1.ItemCount(), 10);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(r.ListView1.ItemText(row, 2), QStringLiteral("___(Blank)  未填"));
    const int before = w.Text1.SelStart();
    r.ListView1.SelectItem(9);
    player.clearCommands();
    r.ListView1_Click();
    EXPECT_EQ(w.Text1.SelStart(), before);
    EXPECT_TRUE(player.allCommands().isEmpty());

    // Start again clears the list.
    w.Command4.click();
    EXPECT_EQ(r.ListView1.ItemCount(), 0);
    fill(w, 1, true);
    fill(w, 2, false);
    done(w, boxes, { vbYes });
    ASSERT_EQ(r.ListView1.ItemCount(), 10);
    EXPECT_EQ(r.ListView1.ItemText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(r.ListView1.ItemText(0, 1), Blanks(1).Correct);
    EXPECT_EQ(r.ListView1.ItemText(0, 2), QStringLiteral("Right  正确"));
    EXPECT_EQ(
        r.ListView1.ItemText(1, 2), QStringLiteral("Your answer ") + Blanks(2).Given + QStringLiteral(" is wrong"));
    EXPECT_EQ(r.ListView1.ItemText(2, 2), QStringLiteral("___(Blank)  未填"));
    EXPECT_EQ(r.RowEntry(10), 1);
    EXPECT_EQ(r.RowEntry(1), 0);

    // No row selected: nothing.
    r.ListView1.SelectItem(-1);
    r.ListView1_Click();
    EXPECT_TRUE(player.allCommands().isEmpty());
    // Blank 10 is shown in the text and its character spoken; the focus does not move.
    w.Command4.setFocus();
    r.ListView1.SelectItem(9);
    r.ListView1_Click();
    EXPECT_EQ(selectedBlank(w), QStringLiteral("(10)|__"));
    EXPECT_EQ(backdrop().MMControl1.FileName(), AppFolder + QStringLiteral("Phonetic Symbols/G/gui3.wav"));
    EXPECT_EQ(PlayingTone, QStringLiteral("3"));
    // A character without an entry is shown, not spoken.
    player.clearCommands();
    r.ListView1.SelectItem(0);
    r.ListView1_Click();
    EXPECT_EQ(selectedBlank(w), QStringLiteral("一(1)|__"));
    EXPECT_TRUE(player.allCommands().isEmpty());
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(Exercise3Test, ASelectionInTheTextIsLookedUp)
{
    steadyDraws();
    addCharacter(QStringLiteral("三"), QStringLiteral("s"), QStringLiteral("san"), QStringLiteral("1"));
    Exercise3& w = open(12, 12, 6, { QStringLiteral("一二三四五六") }, QString(28, QLatin1Char('x')));
    w.Command4.click();
    w.Text1.setSelStart(6);
    w.Text1.setSelLength(1);
    ASSERT_EQ(w.Text1.SelText(), QStringLiteral("三"));
    w.Text1_MouseUp(vbLeftButton, 0, 300, 300);
    Zoom* zoom = Windows::Loaded<Zoom>();
    ASSERT_TRUE(zoom);
    EXPECT_TRUE(zoom->Visible());
    EXPECT_EQ(zoom->Label1.Caption(), QStringLiteral("三"));
    ASSERT_TRUE(Windows::Unload(&w));
}
