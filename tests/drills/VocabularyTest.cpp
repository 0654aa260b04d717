// The vocabulary drill: each word once with its meanings among eight options, 20 ticks of
// the clock to answer, the rate after every answer, and the end of the run judged by the
// rules every task shares; the drill never hangs on thin lessons and is silent once closed.
#include "DrillsFixture.h"

#include "support/CourseTables.h"
#include "support/MsgBoxKeys.h"

#include "core/ui/Sound.h"
#include "core/ui/TaskRules.h"
#include "drills/Vocabulary.h"
#include "reading/Dictionary.h"

#include <QPointer>
#include <QSet>
#include <QTest>

namespace
{

// One lesson entry, handed to WordTable in the order characters, meanings, pinyin; the meanings
// text holds several meanings split by semicolons, and the tests expect each to become its own
// option, so 谢谢 yields three right options.
struct Word {
    QString chinese;
    QString english;
    QString pinyin;
};

// The default five words: 好 has two meanings and 谢谢 three, so tests pick those by index when they
// need a word with several meanings.
const Word Lesson[] = {
    { QStringLiteral("你"), QStringLiteral("you"), QStringLiteral("n.i3") },
    { QStringLiteral("好"), QStringLiteral("good; well"), QStringLiteral("h.ao3") },
    { QStringLiteral("老师"), QStringLiteral("teacher"), QStringLiteral("l.ao3 sh.i1") },
    { QStringLiteral("谢谢"), QStringLiteral("to thank; thanks; thank you"), QStringLiteral("x.ie4 x.ie0") },
    { QStringLiteral("再见"), QStringLiteral("goodbye"), QStringLiteral("z.ai4 j.ian4") },
};

// Each helper drives the drill the way a learner would: open a lesson, find the shown options of
// each kind, click on screen and wait out the pause after an answer.
class VocabularyTest : public DrillsFixture
{
protected:
    // The lesson's words, after the chooser read the (missing) word file.
    static void giveWords(const QList<Word>& words)
    {
        // Cleared first, so that each open inside a loop sees only the words it is given and none
        // from an earlier case.
        WordTable.clear();
        for (const Word& w : words)
            WordTable.appendEntry({ w.chinese, w.english, w.pinyin });
        // WordCount is kept in step with the table because the drill shows it before the start:
        // five words give "5 vocabulary", and none leaves Start disabled.
        WordCount = qint16(words.size());
    }

    // The words must be in place before openTask, since the drill reads the count as it opens; the
    // loaded Vocabulary window is returned for the test to drive.
    Vocabulary& open(
        int n, qint16 lesson, qint16 task, const QList<Word>& words = QList<Word>(std::begin(Lesson), std::end(Lesson)))
    {
        pick(n, lesson, task);
        giveWords(words);
        openTask(3);
        return *Windows::Loaded<Vocabulary>();
    }

    // Scans all eight option slots and keeps the visible ones whose tag does or does not match the
    // asked word; hidden options never count, so once the answer is revealed the wrong list is
    // empty.
    static QList<int> options(Vocabulary& v, bool right)
    {
        QList<int> found;
        for (int i = 0; i < 8; ++i)
            if (v.Label2(i).Visible() && (v.OptionTag(i) == v.Label1.Caption()) == right)
                found.append(i);
        return found;
    }

    // A click as the learner makes it, on the option's place in the window.
    static void click(Vocabulary& v, int i)
    {
        // Clicks the centre of the option and first checks that the widget found there is the
        // option itself, so an overlapping widget fails the test instead of taking the click;
        // mapFrom turns window coordinates into coordinates inside the label.
        const QPoint at = v.Label2(i).geometry().center();
        QWidget* target = v.childAt(at);
        ASSERT_EQ(target, &v.Label2(i)) << "something lies over option " << i;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&v, at));
    }

    // Answers the word asked: right or wrong, then waits out its pause.
    void answer(Vocabulary& v, bool right)
    {
        // Takes the lowest-numbered option of the wanted kind; the assertion stops the test if the
        // word has none.
        const QList<int> choice = options(v, right);
        ASSERT_FALSE(choice.isEmpty());
        click(v, choice.first());
        // After the last word the end-of-run pause is Timer3, otherwise Timer2; with five words
        // the fifth answer makes 5 equal 5 and Timer3 fires.
        fire(v.RightCount + v.WrongCount == v.DrillWordCount ? v.Timer3 : v.Timer2);
    }

    // A run with `right` right answers out of the lesson's words, the wrong ones first.
    void run(Vocabulary& v, int right)
    {
        // Starts the run, then answers wrongly first: with 5 words and 4 right, k=0 is wrong and
        // k=1 to 4 are right.
        v.Command2.click();
        const int n = v.DrillWordCount;
        for (int k = 0; k < n; ++k)
            answer(v, k >= n - right);
    }

    // The file name of the last sound the player started, or an empty string if it has started
    // none.
    QString lastSound() const
    {
        const MMControl* played = player.lastStarted();
        return played ? played->FileName() : QString();
    }
};

} // namespace

TEST_F(VocabularyTest, BeforeStartTheWordCountShowsAndNothingIsAsked)
{
    Vocabulary& v = open(12, 12, 7);
    EXPECT_EQ(v.Label1.Caption(), QStringLiteral("5 vocabulary"));
    EXPECT_EQ(v.Label6.Caption(), QStringLiteral("Lesson 12"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(v.Label2(i).Visible());
        EXPECT_FALSE(v.Label8(i).Visible());
    }
    // The first number label is padded differently from the last.
    EXPECT_EQ(v.Label8(0).Caption(), QStringLiteral("  1.  "));
    EXPECT_EQ(v.Label8(7).Caption(), QStringLiteral("8.  "));
    // Each option stands 35 twips below the one before.
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(v.Label2(i).Top(), v.Label2(i - 1).Top() + v.Label2(i - 1).Height() + 35);
    // Before the start only Start is live: no clock, pause or repeat timer runs.
    EXPECT_TRUE(v.Command2.isEnabled());
    EXPECT_TRUE(VocabularyDrillOpen);
    for (Timer* t : { &v.Timer1, &v.Timer2, &v.Timer3, &v.Timer4 })
        EXPECT_FALSE(t->Enabled());
}

TEST_F(VocabularyTest, EachWordIsAskedOnceWithItsMeaningsAmongTheOptions)
{
    Vocabulary& v = open(12, 12, 7);
    MsgBoxRecorder boxes;
    v.Command2.click();
    EXPECT_FALSE(v.Command2.isEnabled());
    QSet<QString> asked;
    // One pass per word of the default lesson; Label4(3) shows which word of the run is being
    // asked.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const QString word = v.Label1.Caption();
        asked.insert(word);
        EXPECT_EQ(v.Label4(3).Caption(), QString::number(k));
        EXPECT_TRUE(v.Answerable);
        EXPECT_TRUE(v.Timer1.Enabled());
        EXPECT_EQ(v.Timer1.Interval(), 1000);
        // The word's meanings, each once, and no text twice.
        QStringList shown;
        for (int i = 0; i < 8; ++i)
            if (v.Label2(i).Visible()) {
                EXPECT_TRUE(v.Label8(i).Visible());
                // Each option starts in colour 0 and no wider than 6540, before any reveal
                // recolours it.
                EXPECT_EQ(v.Label2(i).ForeColor(), 0u);
                EXPECT_LE(v.Label2(i).Width(), 6540);
                shown.append(v.Label2(i).Caption().trimmed());
            }
        // A duplicate caption makes the set smaller than the list, and the failure message lists
        // the captions joined by bars.
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << shown.join('|').toStdString();
        // Every meaning of the asked word is among the options, as many as MeaningCount.
        EXPECT_EQ(options(v, true).size(), v.MeaningCount);
        // The word is spoken syllable by syllable.
        EXPECT_EQ(SoundCallbackCode, 15);
        EXPECT_TRUE(lastSound().contains(QStringLiteral("Phonetic Symbols/")));
        answer(v, true);
    }
    // Five distinct captions over five answers show that no word was asked twice.
    EXPECT_EQ(asked.size(), 5);
}

TEST_F(VocabularyTest, TheDictionaryShowsEachWordWholeOnTheOpenLessonsRow)
{
    // 老师 is listed for two lessons and 老师们 contains it; expecting two rows shows that the lookup
    // matches the whole word, and the selected row is the one whose origin is the open lesson 12.
    AddVocabulary(QStringLiteral("老师"), QStringLiteral("teacher"), QStringLiteral("l.ao3 sh.i1"), 1, 3);
    AddVocabulary(QStringLiteral("老师们"), QStringLiteral("teachers"), QStringLiteral("l.ao3 sh.i1 m.en0"), 1, 12);
    AddVocabulary(QStringLiteral("老师"), QStringLiteral("teacher"), QStringLiteral("l.ao3 sh.i1"), 1, 12);
    AddVocabulary(QStringLiteral("好"), QStringLiteral("good"), QStringLiteral("h.ao3"), 1, 12);
    Vocabulary& v = open(12, 12, 7);
    const Dictionary& dictionary = *Windows::Loaded<Dictionary>();
    MsgBoxRecorder boxes;
    v.Command2.click();
    for (int k = 1; k <= 5; ++k) {
        const QString word = v.Label1.Caption();
        SCOPED_TRACE(word.toStdString());
        if (word == QStringLiteral("老师")) {
            // Only the word itself, not the words holding it; the row of lesson 12 chosen.
            ASSERT_EQ(dictionary.Rows().size(), 2);
            EXPECT_EQ(dictionary.ListView1.SelectedIndex(), 1);
            EXPECT_EQ(dictionary.Rows().at(1).Origin2.trimmed(), QStringLiteral("12"));
            EXPECT_EQ(dictionary.Combo1.Text(), word);
        } else if (word == QStringLiteral("好")) {
            ASSERT_EQ(dictionary.Rows().size(), 1);
            EXPECT_EQ(dictionary.ListView1.SelectedIndex(), 0);
            EXPECT_EQ(dictionary.Combo1.Text(), word);
        } else {
            // 你, 谢谢 and 再见 have no dictionary entries here, so their lookup shows no rows.
            EXPECT_TRUE(dictionary.Rows().isEmpty());
        }
        answer(v, true);
    }
}

TEST_F(VocabularyTest, ARightClickTurnsEveryMeaningRedAndPausesTwoSecondsAMeaning)
{
    // Three words, with 谢谢 the only one having three meanings; the word order is not fixed, so the
    // loop answers until 谢谢 comes up and checks that the clock restarts for each new word.
    Vocabulary& v = open(12, 12, 7, { Lesson[3], Lesson[0], Lesson[2] });
    v.Command2.click();
    while (v.Label1.Caption() != QStringLiteral("谢谢")) {
        answer(v, true);
        ASSERT_TRUE(v.Timer1.Enabled());
    }
    const QList<int> right = options(v, true);
    ASSERT_EQ(right.size(), 3);
    // Clicking any one right option reveals all of them in colour 255 and hides every wrong one.
    click(v, right.at(1));
    for (int i : right) {
        EXPECT_TRUE(v.Label2(i).Visible());
        EXPECT_EQ(v.Label2(i).ForeColor(), 255u);
    }
    EXPECT_EQ(options(v, false).size(), 0) << "wrong options are hidden at the reveal";
    EXPECT_EQ(v.Label9.Caption(), QStringLiteral("Good job!\n正确!"));
    EXPECT_TRUE(lastSound().endsWith(QStringLiteral("Sound/right.WAV")));
    EXPECT_FALSE(v.Answerable);
    EXPECT_FALSE(v.Timer1.Enabled());
    EXPECT_FALSE(v.Timer4.Enabled());
    // The pause is 2000 ms per meaning, so three meanings give 6000; the wrong-click test sees
    // 2000 for a one-meaning word.
    Timer& pause = v.RightCount + v.WrongCount == 3 ? v.Timer3 : v.Timer2;
    EXPECT_TRUE(pause.Enabled());
    EXPECT_EQ(pause.Interval(), 6000);

    // A click during the pause changes nothing.
    const qint16 rightBefore = v.RightCount;
    // Answerable is off during the pause, so a second click counts nothing.
    click(v, right.at(0));
    EXPECT_EQ(v.RightCount, rightBefore);
    EXPECT_EQ(v.WrongCount, 0);
}

TEST_F(VocabularyTest, AWrongClickCountsAndShowsTheAnswer)
{
    // Every word here has a single meaning, so exactly one right option is left after the reveal,
    // whichever word comes first.
    Vocabulary& v = open(12, 12, 7, { Lesson[0], Lesson[4], Lesson[2] });
    v.Command2.click();
    const QList<int> wrong = options(v, false);
    ASSERT_FALSE(wrong.isEmpty());
    click(v, wrong.first());
    EXPECT_EQ(v.WrongCount, 1);
    // Label4(1) holds the wrong count and Label4(2) the rate: none right out of one answered shows
    // "0".
    EXPECT_EQ(v.Label4(1).Caption(), QStringLiteral("1"));
    EXPECT_EQ(v.Label4(2).Caption(), QStringLiteral("0"));
    EXPECT_EQ(v.Label9.Caption(), QStringLiteral("Be careful!\n仔细点!"));
    EXPECT_TRUE(lastSound().endsWith(QStringLiteral("Sound/careful.WAV")));
    EXPECT_FALSE(v.Label2(wrong.first()).Visible());
    const QList<int> right = options(v, true);
    ASSERT_EQ(right.size(), 1);
    EXPECT_EQ(v.Label2(right.first()).ForeColor(), 255u);
    EXPECT_EQ(v.Timer2.Interval(), 2000);
}

TEST_F(VocabularyTest, TheTwentiethTickOfTheClockTimesTheWordOut)
{
    Vocabulary& v = open(12, 12, 7);
    v.Command2.click();
    // The time bar starts at 13 and grows with each tick.
    EXPECT_EQ(v.FenPeiTiao1.Value, 13);
    for (int tick = 1; tick <= 19; ++tick) {
        fire(v.Timer1);
        ASSERT_TRUE(v.Answerable) << "tick " << tick;
    }
    // After 19 ticks the bar is still short of its width and the word can still be answered.
    EXPECT_LT(v.FenPeiTiao1.Value, v.FenPeiTiao1.Width());
    fire(v.Timer1);
    EXPECT_FALSE(v.Answerable);
    EXPECT_FALSE(v.Timer1.Enabled());
    EXPECT_EQ(v.FenPeiTiao1.Value, v.FenPeiTiao1.Width());
    // The time-out counts as a wrong answer, with its own message and sound, and starts the normal
    // pause.
    EXPECT_EQ(v.WrongCount, 1);
    EXPECT_EQ(v.Label4(1).Caption(), QStringLiteral("1"));
    EXPECT_EQ(v.Label9.Caption(), QStringLiteral("Carry on!\n继续努力!"));
    EXPECT_TRUE(lastSound().endsWith(QStringLiteral("Sound/carryon.WAV")));
    EXPECT_TRUE(v.Timer2.Enabled());

    // The next word starts with an empty bar.
    fire(v.Timer2);
    // Ending the pause resets the bar to 13 for the next word and restarts the clock.
    EXPECT_EQ(v.FenPeiTiao1.Value, 13);
    EXPECT_TRUE(v.Timer1.Enabled());
}

TEST_F(VocabularyTest, TheWordIsSpokenAgainTwoSecondsAfterEachHearing)
{
    Vocabulary& v = open(12, 12, 7);
    v.Command2.click();
    // Every syllable of the word plays to its end; the end of the queue reaches the drill.
    while (SoundCallbackCode == 15 && player.finish())
        ;
    EXPECT_TRUE(v.Timer4.Enabled());
    EXPECT_EQ(v.Timer4.Interval(), 2000);
    // The recorded player commands are cleared before the tick, so the sound check looks at what
    // the repeat starts.
    player.clearCommands();
    fire(v.Timer4);
    EXPECT_FALSE(v.Timer4.Enabled());
    EXPECT_TRUE(lastSound().contains(QStringLiteral("Phonetic Symbols/")));
    // The answer stops the repetition.
    answer(v, true);
    // Answering turns the repeat timer off, so the word is not spoken over the pause.
    EXPECT_FALSE(v.Timer4.Enabled());
}

TEST_F(VocabularyTest, TheRunIsJudgedAtEightyOnTheFrontier)
{
    // The rate is rounded to a whole percent and 80 passes: 4 of 5 is 80 and passes, 15 of 19 is
    // 78.9, shown as 79, and fails, and 5 of 8 is 62.5, shown as 62.
    struct Case {
        int words;
        int right;
        const char* rate;
        bool passes;
    } cases[] = {
        { 5, 4, "80", true },
        { 5, 5, "100", true },
        { 19, 15, "79", false },
        { 8, 5, "62", false },
        { 5, 0, "0", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        QList<Word> words;
        // Distinct characters, each with one meaning of its own, give exactly one right option per
        // word.
        for (int i = 0; i < c.words; ++i)
            words.append(
                { QStringLiteral("字%1").arg(i), QStringLiteral("meaning %1").arg(i), QStringLiteral("z.i4") });
        Vocabulary& v = open(12, 12, 3, words);
        // The guard shows whether the window object still exists, so the failing branch can check
        // it before touching v.
        const QPointer<Vocabulary> guard(&v);
        MsgBoxRecorder boxes(vbOK);
        run(v, c.right);
        EXPECT_EQ(v.Label4(2).Caption(), QString::fromLatin1(c.rate));
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
        if (c.passes) {
            EXPECT_EQ(boxes.boxes.at(0).text, PassText(3));
            EXPECT_EQ(boxes.boxes.at(0).style, vbInformation + vbOKCancel);
            // A pass records progress in Study.zem; OK then closes the drill, returns the menus
            // and focuses the chooser.
            EXPECT_EQ(readFile("Study.zem"), progressBytes(12, 4));
            EXPECT_FALSE(Windows::IsLoaded<Vocabulary>());
            expectMenusBack();
            EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(3));
            EXPECT_EQ(CurrentTask, 0);
            EXPECT_EQ(SoundCallbackCode, 0);
            EXPECT_FALSE(VocabularyDrillOpen);
            // Removed so that the next case starts without the file, because the failing cases
            // expect none.
            QFile::remove(path("Study.zem"));
        } else {
            EXPECT_EQ(boxes.boxes.at(0).text, FailText(3));
            EXPECT_EQ(boxes.boxes.at(0).style, int(vbInformation));
            EXPECT_FALSE(exists("Study.zem"));
            ASSERT_TRUE(guard);
            EXPECT_TRUE(v.Command2.isEnabled());
            for (int i = 0; i < 8; ++i)
                EXPECT_FALSE(v.Label2(i).Visible());
            for (Timer* t : { &v.Timer1, &v.Timer2, &v.Timer3, &v.Timer4 })
                EXPECT_FALSE(t->Enabled());
            EXPECT_TRUE(player.commandNames(&backdrop().MMControl1).contains(QStringLiteral("Close")));
            // A failed run keeps the drill open; Cancel is queued for the box that unloading
            // raises, since Cancel is the answer that lets the drill go.
            boxes.queueAnswers({ vbCancel });
            ASSERT_TRUE(Windows::Unload(&v));
        }
    }
}

TEST_F(VocabularyTest, PassingWithCancelStaysAndALaterRunIsReview)
{
    Vocabulary& v = open(12, 12, 3);
    // Cancel on the pass box keeps the drill open, reset for another run, while the progress is
    // still written.
    MsgBoxRecorder boxes(vbCancel);
    run(v, 5);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, PassText(3));
    EXPECT_EQ(readFile("Study.zem"), progressBytes(12, 4));
    ASSERT_TRUE(Windows::IsLoaded<Vocabulary>());
    EXPECT_TRUE(v.Label1.Caption().isEmpty());
    EXPECT_TRUE(v.Label9.Caption().isEmpty());
    EXPECT_EQ(v.FenPeiTiao1.Value, 13);
    // The chooser already shows the next task.
    EXPECT_TRUE(chooser().Command1(3).isEnabled());

    // A later run of 3 right out of 5 is only reported as 60% under "Notice", and the progress
    // file stays as the first run left it.
    run(v, 3);
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes.at(1).text, QStringLiteral("Your correctness rate is 60%."));
    EXPECT_EQ(boxes.boxes.at(1).style, int(vbInformation));
    EXPECT_EQ(boxes.boxes.at(1).title, QStringLiteral("Notice"));
    EXPECT_EQ(readFile("Study.zem"), progressBytes(12, 4));
    // Leaving asks nothing now.
    ASSERT_TRUE(Windows::Unload(&v));
    EXPECT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(3));
}

TEST_F(VocabularyTest, InReviewTheRateIsToldAndNothingAdvances)
{
    // This open is a review: 4 of 5 tells 80% without writing progress, and leaving afterwards
    // asks nothing.
    Vocabulary& v = open(2, 12, 3);
    MsgBoxRecorder boxes;
    run(v, 4);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("Your correctness rate is 80%."));
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Notice"));
    EXPECT_FALSE(exists("Study.zem"));
    EXPECT_TRUE(v.Label1.Caption().isEmpty());
    ASSERT_TRUE(Windows::Unload(&v));
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(VocabularyTest, LeavingMidRunAsksAndOkKeepsTheRunAsItWas)
{
    // The same check runs for the Close button, the Esc key and a window-manager close.
    for (const char* way : { "Close", "Esc", "window manager" }) {
        SCOPED_TRACE(way);
        Vocabulary& v = open(12, 12, 3);
        v.Command2.click();
        // One tick first, so the bar has moved and the check shows that the prompt leaves it where
        // it was.
        fire(v.Timer1);
        const QString word = v.Label1.Caption();
        const qint16 bar = v.FenPeiTiao1.Value;
        const auto close = [&] {
            if (QLatin1String(way) == QLatin1String("Close"))
                v.Command5.click();
            else if (QLatin1String(way) == QLatin1String("Esc"))
                QTest::keyClick(&v.Command2, Qt::Key_Escape);
            else
                v.close();
        };
        {
            MsgBoxRecorder boxes(vbOK);
            // On the leave box OK means stay: the word, the bar, the clock and answering all carry
            // on unchanged.
            close();
            ASSERT_EQ(boxes.boxes.size(), 1);
            EXPECT_EQ(boxes.boxes.at(0).text, LeaveText(3));
            EXPECT_EQ(boxes.boxes.at(0).style, vbInformation + vbOKCancel);
            EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
        }
        ASSERT_TRUE(Windows::IsLoaded<Vocabulary>());
        EXPECT_TRUE(v.Visible());
        EXPECT_EQ(v.Label1.Caption(), word);
        EXPECT_EQ(v.FenPeiTiao1.Value, bar);
        EXPECT_TRUE(v.Timer1.Enabled());
        EXPECT_TRUE(v.Answerable);
        EXPECT_EQ(CurrentTask, 3);

        const QPointer<Vocabulary> guard(&v);
        MsgBoxRecorder boxes(vbCancel);
        // Cancel leaves: the window unloads at once, but the object lives until deferred deletion
        // runs, so its timers can still be checked.
        close();
        EXPECT_FALSE(Windows::IsLoaded<Vocabulary>());
        // The drill is silent once gone: no clock, no pause, no repetition.
        ASSERT_TRUE(guard);
        for (Timer* t : { &v.Timer1, &v.Timer2, &v.Timer3, &v.Timer4 })
            EXPECT_FALSE(t->Enabled());
        // No queue-end step for the drill is left behind to fire after it has gone.
        EXPECT_FALSE(HasQueueEndStep(QueueEndVocabulary));
        EXPECT_EQ(CurrentTask, 0);
        EXPECT_EQ(SoundCallbackCode, 0);
        EXPECT_FALSE(VocabularyDrillOpen);
        EXPECT_TRUE(player.commandNames(&backdrop().MMControl1).contains(QStringLiteral("Close")));
        expectMenusBack();
        EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(2));
        // Processing deferred deletes destroys the window, and the guard confirms it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(guard);
    }
}

TEST_F(VocabularyTest, ThinLessonsNeverHang)
{
    {
        // One word: only its own meanings stand, and the run can be worked to its end.
        Vocabulary& v = open(12, 12, 5, { Lesson[1] });
        v.Command2.click();
        EXPECT_EQ(options(v, true).size(), 2);
        EXPECT_EQ(options(v, false).size(), 0);
        MsgBoxRecorder boxes;
        answer(v, true);
        // Answering the only word ends the run, raising its one box.
        EXPECT_EQ(boxes.boxes.size(), 1);
        Windows::Unload(&v);
    }
    {
        // Two words sharing every meaning: no meaning shows twice.
        Vocabulary& v = open(12, 12, 5,
            { { QStringLiteral("也"), QStringLiteral("also; too"), QStringLiteral("y.e3") },
                { QStringLiteral("还"), QStringLiteral("also"), QStringLiteral("h.ai2") } });
        v.Command2.click();
        QStringList shown;
        for (int i = 0; i < 8; ++i)
            if (v.Label2(i).Visible())
                shown.append(v.Label2(i).Caption().trimmed());
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        MsgBoxRecorder boxes;
        Windows::Unload(&v);
    }
    {
        // A word of more than eight meanings shows eight.
        Vocabulary& v = open(12, 12, 5,
            { { QStringLiteral("多"), QStringLiteral("a;b;c;d;e;f;g;h;i;j"), QStringLiteral("d.uo1") }, Lesson[0] });
        v.Command2.click();
        while (v.Label1.Caption() != QStringLiteral("多"))
            answer(v, true);
        EXPECT_EQ(options(v, true).size(), 8);
        MsgBoxRecorder boxes;
        Windows::Unload(&v);
    }
    {
        // No word: nothing to start.
        Vocabulary& v = open(12, 12, 5, {});
        // With no words the count shows 0 and Start stays disabled, so a run can never begin.
        EXPECT_EQ(v.Label1.Caption(), QStringLiteral("0 vocabulary"));
        EXPECT_FALSE(v.Command2.isEnabled());
        Windows::Unload(&v);
    }
}

TEST_F(VocabularyTest, TheHoveredOptionIsUnderlinedUntilTheMouseLeavesForTheWindow)
{
    Vocabulary& v = open(12, 12, 7);
    v.Command2.click();
    const QList<int> shown = options(v, true) + options(v, false);
    ASSERT_GE(shown.size(), 2);
    // Moving onto another option moves the underline; moving over the window itself clears it and
    // resets HoverOption to -1.
    v.Label2_MouseMove(shown.at(0), 0, 0, 10, 10);
    EXPECT_TRUE(v.Label2(shown.at(0)).font().underline());
    v.Label2_MouseMove(shown.at(1), 0, 0, 10, 10);
    EXPECT_FALSE(v.Label2(shown.at(0)).font().underline());
    EXPECT_TRUE(v.Label2(shown.at(1)).font().underline());
    v.Form_MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(v.Label2(shown.at(1)).font().underline());
    EXPECT_EQ(v.HoverOption, -1);
}

TEST_F(VocabularyTest, TheKeyThatAnswersABoxEndsThere)
{
    // Each box answered with a real key: Esc is the box's last button, Enter its first.
    struct Case {
        const char* box;
        Qt::Key key;
        int right;
        bool leaveByEsc;
        bool staysOpen;
    } const cases[] = {
        { "pass, Esc (Cancel)", Qt::Key_Escape, 5, false, true },
        { "pass, Enter (OK)", Qt::Key_Return, 5, false, false },
        { "fail, Esc", Qt::Key_Escape, 0, false, true },
        { "fail, Enter", Qt::Key_Return, 0, false, true },
        { "leave, Enter (OK)", Qt::Key_Return, 0, true, true },
        { "leave, Esc (Cancel)", Qt::Key_Escape, 0, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Vocabulary& v = open(12, 12, 3);
        // The window must be shown and active for the key presses to reach it; the wait gives up
        // after 2000 ms.
        v.Show();
        v.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v, 2000));
        MsgBoxKeys keys(c.key);
        if (c.leaveByEsc) {
            v.Command2.click();
            // Esc pressed mid-run raises the leave box, which MsgBoxKeys then answers.
            QTest::keyClick(&v.Command2, Qt::Key_Escape);
        } else {
            run(v, c.right);
        }
        // Lets the queued key press reach the box and the box's answer take effect before the
        // counts are checked.
        MsgBoxKeys::settle();
        ASSERT_EQ(keys.boxes.size(), 1);
        EXPECT_EQ(Windows::IsLoaded<Vocabulary>(), c.staysOpen);
        if (Windows::IsLoaded<Vocabulary>()) {
            // A drill still open is unloaded with Cancel queued, so each case begins with a fresh
            // window.
            MsgBoxRecorder boxes(vbCancel);
            ASSERT_TRUE(Windows::Unload(&v));
        }
        // Removed after every case, since a pass writes the file and later cases must start
        // without it.
        QFile::remove(path("Study.zem"));
    }
}
