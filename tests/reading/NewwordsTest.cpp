// The new-words viewer shows and speaks the lesson's words one at a time with their related expressions, never
// speaks past the last word, and keeps the learner's strokes on its pad until another button wipes them.
#include "support/ChooserFixture.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "reading/Expressions_Related.h"
#include "reading/Newwords.h"

#include <QTest>

namespace
{

// Fixture that opens the new-words viewer on chosen word rows and reads back what the shared
// backdrop player was told to open. It also samples the viewer's drawing layer.
class NewwordsTest : public ChooserFixture
{
protected:
    // Replaces the word table with the given rows and installs a two-entry vocabulary for the
    // related expressions. It then opens task 7 and returns the loaded viewer. The viewer is
    // dereferenced even when the check above it fails.
    Newwords& openViewer(const QList<std::array<QString, 3>>& words)
    {
        pick(12, 12, 1);
        WordTable.clear();
        for (const auto& w : words)
            WordTable.appendEntry(w);
        // WordCount is set separately from the table, so it is kept equal to the number of rows
        // just appended; an empty list gives 0.
        WordCount = qint16(words.size());
        // The vocabulary the related expressions come from.
        VocabWords.clear();
        VocabWords.appendEntry({ QStringLiteral("好"), QStringLiteral(" good ") });
        VocabWords.appendEntry({ QStringLiteral("老师好"), QStringLiteral(" hello, teacher ") });
        VocabPinyin.clear();
        VocabPinyin.append(QStringLiteral("h.ao3"));
        VocabPinyin.append(QStringLiteral("l.ao3 sh.i1 h.ao3"));
        // All three counts are 2 to agree with the two vocabulary entries and the two pinyin
        // strings appended just above.
        VocabCount = VocabPinyinCount = LessonVocabCount = 2;
        open(7);
        Newwords* viewer = Windows::Loaded<Newwords>();
        EXPECT_TRUE(viewer);
        // Clearing the recorded commands here means later checks see only what the viewer plays
        // after opening; the first test expects nothing before its timer fires.
        player.clearCommands();
        return *viewer;
    }

    QStringList sharedFiles()
    {
        QStringList files;
        // Only "Open" commands on the backdrop's MMControl1 count. The AppFolder prefix is cut, so
        // AppFolder + "Phonetic Symbols/N/ni3.wav" compares as "Phonetic Symbols/N/ni3.wav".
        for (const MMCommandRecord& r : player.commands(&backdrop().MMControl1))
            if (r.command == QLatin1String("Open"))
                files.append(r.fileName.mid(AppFolder.size()));
        return files;
    }

    // Divides by 15 and truncates to reach layer pixels. For example, (600, 4500) reads pixel (40,
    // 300), the point of the mouse press in the drawing test, and (675, 4530) reads (45, 302),
    // which lies between the two pressed points.
    static quint32 pixel(Newwords& v, float x, float y) { return v.DrawingLayer().pixel(int(x / 15), int(y / 15)); }
};

// Rows are Chinese, English and pinyin. In the pinyin a dot splits each syllable and a trailing
// digit gives its tone. The middle word carries tone 0, which the arrow test replays.
const QList<std::array<QString, 3>> ThreeWords = {
    { QStringLiteral("你好"), QStringLiteral("hello"), QStringLiteral("n.i3 h.ao3") },
    { QStringLiteral("吗"), QStringLiteral("question particle"), QStringLiteral("m.a0") },
    { QStringLiteral("好"), QStringLiteral("good"), QStringLiteral("h.ao3") },
};

} // namespace

TEST_F(NewwordsTest, HalfASecondAfterOpeningTheFirstWordIsShownSpokenAndRelated)
{
    Newwords& v = openViewer(ThreeWords);
    // Opening task 7 leaves CurrentTask at 8.
    EXPECT_EQ(CurrentTask, 8);
    EXPECT_EQ(v.Label11.Caption(), QStringLiteral("Lesson 12"));
    // Before the first tick the counter has a trailing space ("0 / 3 "); after it, none ("1 / 3").
    EXPECT_EQ(v.Label3.Caption(), QStringLiteral("0 / 3 "));
    EXPECT_EQ(v.Combo1.ListCount(), 3);
    // The list is 0-based while its captions number from 1, so entry 1 reads "2. 吗".
    EXPECT_EQ(v.Combo1.List(1), QStringLiteral("2. 吗"));
    EXPECT_TRUE(v.Timer1.Enabled());
    EXPECT_EQ(v.Timer1.Interval(), 500);
    EXPECT_TRUE(sharedFiles().isEmpty());

    // One tick of the 500 ms timer shows and speaks the first word, then switches the timer off.
    ASSERT_TRUE(FireTimer(v.Timer1));
    EXPECT_FALSE(v.Timer1.Enabled());
    EXPECT_EQ(v.Label1(0).Caption(), QStringLiteral("你好"));
    EXPECT_EQ(v.Label1(1).Caption(), QStringLiteral("nǐ hǎo"));
    EXPECT_EQ(v.Label1(2).Caption(), QStringLiteral("hello"));
    EXPECT_EQ(v.Label3.Caption(), QStringLiteral("1 / 3"));
    // Only the first syllable's file is opened at first; the second is opened when the player
    // reports the first one finished.
    EXPECT_EQ(sharedFiles(), QStringList({ "Phonetic Symbols/N/ni3.wav" }));
    // The next syllable follows the first.
    player.finish(&backdrop().MMControl1);
    EXPECT_EQ(sharedFiles(), QStringList({ "Phonetic Symbols/N/ni3.wav", "Phonetic Symbols/H/hao3.wav" }));
    Expressions_Related& related = *Windows::Loaded<Expressions_Related>();
    // The related window holds row 1 "老师好" from the two-entry vocabulary installed by openViewer.
    EXPECT_EQ(related.Word_Number, 2);
    EXPECT_EQ(related.Rows().at(1).Chinese, QStringLiteral("老师好"));
}

TEST_F(NewwordsTest, TheArrowsStepThroughTheWordsAndStopAtEitherEnd)
{
    Newwords& v = openViewer(ThreeWords);
    ASSERT_TRUE(FireTimer(v.Timer1));
    // Each row is applied in turn from the first word. After each click it gives the expected
    // 0-based list index and whether the previous (Command6) and next (Command2) arrows are
    // enabled. "<<" on the first word and ">>" on the last leave the index where it was.
    const struct {
        const char* click; // "<<" or ">>"
        int index;
        bool previous;
        bool next;
    } steps[] = {
        { "<<", 0, false, true },
        { ">>", 1, true, true },
        { ">>", 2, true, false },
        { ">>", 2, true, false },
        { "<<", 1, true, true },
    };
    for (const auto& s : steps) {
        (QLatin1String(s.click) == QLatin1String("<<") ? v.Command6_Click() : v.Command2_Click());
        EXPECT_EQ(v.Combo1.ListIndex(), s.index);
        // WordsIndex is the 1-based counterpart of the list index.
        EXPECT_EQ(v.WordsIndex, s.index + 1);
        EXPECT_EQ(v.Command6.isEnabled(), s.previous);
        EXPECT_EQ(v.Command2.isEnabled(), s.next);
    }
    // The one-character word with the neutral tone plays the first tone's recording and shows the neutral tone.
    player.clearCommands();
    // The steps end on index 1, "吗" with pinyin "m.a0", so this replays that word.
    v.Command3_Click();
    EXPECT_EQ(sharedFiles(), QStringList({ "Phonetic Symbols/M/ma1.wav" }));
    EXPECT_EQ(PlayingTone, QStringLiteral("0"));
    EXPECT_EQ(backdrop().Label4.Caption(), QStringLiteral("Light tone"));
    EXPECT_EQ(Windows::Loaded<Expressions_Related>()->Word_Number, 0);
}

TEST_F(NewwordsTest, ThinLessonsOpenAndNeverSpeakPastTheLastWord)
{
    {
        SCOPED_TRACE("no words");
        Newwords& v = openViewer({});
        // "Playback" before the first tick: there is no word to speak.
        v.Command3.click();
        ASSERT_TRUE(FireTimer(v.Timer1));
        // With zero words the list, the next arrow and playback are all disabled and the counter
        // reads "0 / 0 ".
        EXPECT_FALSE(v.Combo1.isEnabled());
        EXPECT_FALSE(v.Command2.isEnabled());
        EXPECT_FALSE(v.Command3.isEnabled());
        EXPECT_EQ(v.Label3.Caption(), QStringLiteral("0 / 0 "));
        EXPECT_TRUE(sharedFiles().isEmpty());
        // Each block unloads its viewer so the next openViewer starts fresh.
        Windows::Unload(&v);
    }
    {
        SCOPED_TRACE("one word");
        Newwords& v = openViewer({ ThreeWords.at(2) });
        ASSERT_TRUE(FireTimer(v.Timer1));
        // With one word both arrows are disabled at once.
        EXPECT_FALSE(v.Command6.isEnabled());
        EXPECT_FALSE(v.Command2.isEnabled());
        EXPECT_EQ(sharedFiles(), QStringList({ "Phonetic Symbols/H/hao3.wav" }));
        Windows::Unload(&v);
    }
    {
        SCOPED_TRACE("a word without pinyin");
        Newwords& v = openViewer({ { QStringLiteral("你们"), QStringLiteral("you"), QString() } });
        ASSERT_TRUE(FireTimer(v.Timer1));
        EXPECT_EQ(v.Label1(0).Caption(), QStringLiteral("你们"));
        // An empty pinyin field leaves the pinyin label empty and opens no sound file.
        EXPECT_EQ(v.Label1(1).Caption(), QString());
        EXPECT_TRUE(sharedFiles().isEmpty());
        Windows::Unload(&v);
    }
}

TEST_F(NewwordsTest, TheLeftButtonWritesRedPointsOnThePadAndAnotherButtonWipesThem)
{
    Newwords& v = openViewer(ThreeWords);
    ASSERT_TRUE(FireTimer(v.Timer1));
    // The window must be shown for the QTest mouse events to reach it.
    v.Show();
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(40, 300));
    EXPECT_TRUE(v.PaintNow);
    QTest::mouseMove(&v, QPoint(50, 305));
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(50, 305));
    EXPECT_FALSE(v.PaintNow);
    // The press at QPoint(40, 300) and the release at (50, 305) appear at (600, 4500) and (750,
    // 4575) in pixel()'s units.
    EXPECT_EQ(qRed(pixel(v, 600, 4500)), 255);
    EXPECT_EQ(qRed(pixel(v, 750, 4575)), 255);
    EXPECT_EQ(qAlpha(pixel(v, 675, 4530)), 0) << "points, not lines";
    // Over the Chinese label the stroke lands where the window lies beneath.
    Label& chinese = v.Label1(0);
    // These are direct handler calls rather than Qt events. The label's own coordinates (300, 150)
    // are offset by its Left and Top to find where the stroke lands on the pad.
    v.Form_MouseDown(vbLeftButton, 0, 0, 0);
    chinese.MouseDown(vbLeftButton, 0, 300, 150);
    chinese.MouseMove(vbLeftButton, 0, 600, 150);
    chinese.MouseUp(vbLeftButton, 0, 600, 150);
    EXPECT_FALSE(v.PaintNow);
    EXPECT_EQ(qRed(pixel(v, chinese.Left() + 300, chinese.Top() + 150)), 255);
    EXPECT_EQ(qRed(pixel(v, chinese.Left() + 600, chinese.Top() + 150)), 255);
    // The right button wipes the pad; the words stay.
    v.Form_MouseDown(vbLeftButton, 0, 3000, 3000);
    QTest::mousePress(&v, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(v.PaintNow) << "wiping leaves the pen as it was";
    EXPECT_EQ(qAlpha(pixel(v, 600, 4500)), 0);
    EXPECT_EQ(qAlpha(pixel(v, 3000, 3000)), 0);
    EXPECT_EQ(chinese.Caption(), QStringLiteral("你好"));
    // Releases the right button pressed above.
    QTest::mouseRelease(&v, Qt::RightButton, {}, QPoint(10, 10));
}
