// The pinyin chart shows a syllable in each tone it is offered in; resting on a tone speaks it after 300 ms and
// again after every 500 ms pause until the cursor reaches the window's surface, the first tone shown opening the way.
#include "ToolFixture.h"

#include "support/CourseTables.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "core/ui/SoundDispatch.h"
#include "tools/Alphabet1.h"

class Alphabet1Test : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        addCharacter(QStringLiteral("装"), QStringLiteral("zhu.ang"), QStringLiteral("1"));
        addCharacter(QStringLiteral("阿"), QStringLiteral(".a"), QStringLiteral("1"));
        addCharacter(QStringLiteral("庄"), QStringLiteral("zhu.ang"), QStringLiteral("1"));
        addCharacter(QStringLiteral("壮"), QStringLiteral("zhu.ang"), QStringLiteral("4"));
        AddVocabulary(QStringLiteral("阿"), QStringLiteral("prefix"), QStringLiteral(".a1"));
        AddVocabulary(QStringLiteral("耳"), QStringLiteral("ear"), QStringLiteral(".er3"));
        AddVocabulary(QStringLiteral("装"), QStringLiteral("to dress up"), QStringLiteral("zhu.ang1"));
        AddVocabulary(QStringLiteral("庄"), QStringLiteral("village"), QStringLiteral("zhu.ang1"));
        AddVocabulary(QStringLiteral("壮"), QStringLiteral("strong"), QStringLiteral("zhu.ang4"));
        tools().Command7.click();
        player.clearCommands();
    }

    static void addCharacter(const QString& character, const QString& dotted, const QString& tone)
    {
        CharacterEntry entry;
        entry.Char = character;
        CharReading reading;
        reading.Dotted = dotted;
        reading.SourceTone = tone;
        entry.Readings.append(reading);
        entry.ReadingCount = 1;
        CharacterIndex.append(entry);
        ++CharacterCount;
    }

    static Alphabet1& chart() { return *Windows::Loaded<Alphabet1>(); }

    static void choose(int group, int syllable)
    {
        chart().Combo2.setListIndex(group);
        chart().Combo1.setListIndex(syllable - 1);
    }

    static QStringList captions()
    {
        QStringList out;
        for (int t = 1; t <= 4; ++t)
            out.append(chart().Label4(t).Caption());
        return out;
    }
};

TEST_F(Alphabet1Test, OpensOnTheFirstSyllableOfGroupA)
{
    Alphabet1& c = chart();
    ASSERT_EQ(c.Combo2.ListCount(), 23);
    EXPECT_EQ(c.Combo2.List(0), QStringLiteral("Group A"));
    EXPECT_EQ(c.Combo2.List(8), QStringLiteral("Group J"));
    EXPECT_EQ(c.Combo2.List(22), QStringLiteral("Group Z"));
    EXPECT_EQ(ChartLetter, QStringLiteral("A"));
    EXPECT_EQ(c.Combo1.ListCount(), 5);
    EXPECT_EQ(c.Combo1.List(0), QStringLiteral("1)a"));
    EXPECT_EQ(c.Combo1.List(1), QStringLiteral("2)ai"));
    EXPECT_EQ(c.Label2.Caption(), QStringLiteral("1 / 5"));
    EXPECT_EQ(captions(), (QStringList { QStringLiteral("ā"), QStringLiteral("á"), QString(), QStringLiteral("à") }));
    EXPECT_EQ(c.Label4(1).toolTip(), QStringLiteral("a1"));
    EXPECT_EQ(c.Label4Tag(1), QStringLiteral("阿"));
    EXPECT_EQ(c.FirstTone, 1);
    EXPECT_FALSE(c.Command4.isEnabled());
    EXPECT_TRUE(c.Command5.isEnabled());
    EXPECT_FALSE(c.Command3.isEnabled());
    EXPECT_EQ(CurrentTask, ActivityPinyinChart);
    // Opening speaks nothing.
    EXPECT_TRUE(player.commandNames(shared()).isEmpty());
}

TEST_F(Alphabet1Test, EachToneIsWrittenWithItsMarkOnTheMarkedVowel)
{
    const struct {
        int group;
        int syllable;
        QStringList captions;
        qint16 firstTone;
    } rows[] = {
        { 22, 25, { "zhuāng", "", "zhuǎng", "zhuàng" }, 1 },
        { 4, 3, { "", "ér", "ěr", "èr" }, 2 },
        { 10, 23, { "", "", "", "lüè" }, 4 },
        { 3, 15, { "diū", "", "", "" }, 1 },
        { 6, 17, { "guī", "", "guǐ", "guì" }, 1 },
        { 8, 9, { "", "", "jiǒng", "" }, 3 },
        { 16, 7, { "", "", "", "rì" }, 4 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.captions.join(QLatin1Char(',')).toStdString());
        choose(row.group, row.syllable);
        EXPECT_EQ(captions(), row.captions);
        EXPECT_EQ(chart().FirstTone, row.firstTone);
    }
    choose(22, 25);
    EXPECT_EQ(chart().Label4(4).toolTip(), QStringLiteral("zhuang4"));
    EXPECT_EQ(chart().Label4Tag(1), QStringLiteral("装庄"));
    EXPECT_EQ(chart().Label4Tag(4), QStringLiteral("壮"));
    EXPECT_EQ(chart().Label4Tag(3), QString());
}

TEST_F(Alphabet1Test, RestingOnAToneSpeaksItAgainAndAgainUntilTheCursorLeaves)
{
    Alphabet1& c = chart();
    choose(22, 25);
    c.Label4_MouseMove(1);
    EXPECT_EQ(c.HoveredTone, 1);
    EXPECT_EQ(c.Label4(1).ForeColor(), 0xFFu);
    EXPECT_EQ(c.Timer2.Interval(), 300);
    EXPECT_TRUE(player.commandNames(shared()).isEmpty());
    EXPECT_TRUE(c.Label5.Caption().isEmpty());

    ASSERT_TRUE(FireTimer(c.Timer2));
    EXPECT_FALSE(c.Timer2.Enabled());
    ASSERT_TRUE(player.isPlaying(shared()));
    EXPECT_EQ(shared()->FileName(), AppFolder + QStringLiteral("Phonetic Symbols/Z/zhuang1.wav"));
    EXPECT_EQ(SoundCallbackCode, 7);
    EXPECT_EQ(backdrop().Label4.Caption(), QStringLiteral("The 1st tone"));
    EXPECT_EQ(c.Label5.Caption(), QStringLiteral("装庄"));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        player.clearCommands();
        ASSERT_TRUE(player.finish(shared()));
        EXPECT_TRUE(c.Timer1.Enabled());
        EXPECT_EQ(c.Timer1.Interval(), 500);
        ASSERT_TRUE(FireTimer(c.Timer1));
        EXPECT_FALSE(c.Timer1.Enabled());
        EXPECT_EQ(player.commandNames(shared()), (QStringList { QStringLiteral("Prev"), QStringLiteral("Play") }));
        EXPECT_TRUE(player.isPlaying(shared()));
    }

    // Another tone takes over from the one playing.
    c.Label4_MouseMove(4);
    EXPECT_EQ(c.Label4(1).ForeColor(), 0u);
    EXPECT_EQ(c.Label4(4).ForeColor(), 0xFFu);
    EXPECT_TRUE(c.Label5.Caption().isEmpty());
    ASSERT_TRUE(FireTimer(c.Timer2));
    EXPECT_EQ(shared()->FileName(), AppFolder + QStringLiteral("Phonetic Symbols/Z/zhuang4.wav"));
    EXPECT_EQ(backdrop().Label4.Caption(), QStringLiteral("The 4th tone"));
    EXPECT_EQ(c.Label5.Caption(), QStringLiteral("壮"));

    player.clearCommands();
    c.Form_MouseMove(0, 0, 100, 100);
    EXPECT_FALSE(c.Timer1.Enabled());
    EXPECT_FALSE(c.Timer2.Enabled());
    EXPECT_EQ(player.commandNames(shared()), QStringList { QStringLiteral("Close") });
    EXPECT_EQ(c.Label4(4).ForeColor(), 0u);
    EXPECT_EQ(c.HoveredTone, 0);
    // A close brings no repetition.
    player.deliver();
    EXPECT_FALSE(c.Timer1.Enabled());
}

TEST_F(Alphabet1Test, TheFirstToneShownMustBeRestedOnBeforeTheOthersAnswer)
{
    Alphabet1& c = chart();
    choose(4, 3); // er: tones 2, 3, 4
    c.Label4_MouseMove(3);
    c.Label4_MouseMove(1);
    EXPECT_EQ(c.HoveredTone, 0);
    EXPECT_FALSE(c.Timer2.Enabled());
    const QStringList untouched = dictionaryShows();
    c.Label4_Click(3);
    c.Label4_Click(1);
    EXPECT_EQ(dictionaryShows(), untouched);

    c.Label4_MouseMove(2);
    EXPECT_TRUE(c.FirstToneHovered);
    c.Label4_MouseMove(3);
    EXPECT_EQ(c.HoveredTone, 3);
    c.Label4_Click(3);
    EXPECT_EQ(dictionaryShows(), (QStringList { QStringLiteral("er3"), QStringLiteral("耳") }));
    c.Label4_Click(1);
    EXPECT_EQ(dictionaryShows(), (QStringList { QStringLiteral("er3"), QStringLiteral("耳") }));

    // A new syllable closes the way again, but leaves the hover running until the cursor leaves.
    ASSERT_TRUE(FireTimer(c.Timer2));
    choose(4, 3);
    EXPECT_FALSE(c.FirstToneHovered);
    EXPECT_EQ(c.HoveredTone, 3);
    c.Label4_MouseMove(3);
    c.Label4_MouseMove(4);
    EXPECT_FALSE(c.Timer2.Enabled());
    EXPECT_EQ(c.HoveredTone, 3);
}

TEST_F(Alphabet1Test, ASyllableChangeLeavesTheRepetitionOfTheEarlierOne)
{
    Alphabet1& c = chart();
    c.Label4_MouseMove(1);
    ASSERT_TRUE(FireTimer(c.Timer2));
    EXPECT_EQ(shared()->FileName(), AppFolder + QStringLiteral("Phonetic Symbols/A/a1.wav"));
    c.Command2.click();
    ASSERT_TRUE(player.finish(shared()));
    ASSERT_TRUE(FireTimer(c.Timer1));
    EXPECT_EQ(shared()->FileName(), AppFolder + QStringLiteral("Phonetic Symbols/A/a1.wav"));
    EXPECT_TRUE(player.isPlaying(shared()));
}

TEST_F(Alphabet1Test, NextWrapsToTheFirstSyllableAndPreviousStopsThere)
{
    Alphabet1& c = chart();
    c.Command3.click();
    EXPECT_EQ(c.SyllableIndex, 1);
    for (int k = 2; k <= 5; ++k) {
        c.Command2.click();
        EXPECT_EQ(c.SyllableIndex, k);
        EXPECT_EQ(c.Combo1.ListIndex(), k - 1);
        EXPECT_TRUE(c.Command3.isEnabled());
    }
    EXPECT_EQ(c.Label2.Caption(), QStringLiteral("5 / 5"));
    c.Command2.click();
    EXPECT_EQ(c.SyllableIndex, 1);
    EXPECT_FALSE(c.Command3.isEnabled());
    c.Command2.click();
    c.Command3.click();
    EXPECT_EQ(c.SyllableIndex, 1);
    EXPECT_FALSE(c.Command3.isEnabled());
    EXPECT_EQ(c.Label2.Caption(), QStringLiteral("1 / 5"));
}

TEST_F(Alphabet1Test, GroupButtonsStopAtTheEndsAndAGroupReplacesTheSyllableList)
{
    Alphabet1& c = chart();
    c.Command4.click();
    EXPECT_EQ(c.Combo2.ListIndex(), 0);
    c.Command5.click();
    EXPECT_EQ(ChartLetter, QStringLiteral("B"));
    EXPECT_TRUE(c.Command4.isEnabled());
    EXPECT_TRUE(c.Command5.isEnabled());
    c.Combo2.setListIndex(22);
    EXPECT_EQ(c.Combo1.ListCount(), 36);
    EXPECT_FALSE(c.Command5.isEnabled());
    c.Command5.click();
    EXPECT_EQ(c.Combo2.ListIndex(), 22);

    c.Combo2.setListIndex(13);
    EXPECT_EQ(c.Combo1.ListCount(), 2);
    EXPECT_EQ(c.Combo1.List(0), QStringLiteral("1)o"));
    EXPECT_EQ(c.Combo1.List(1), QStringLiteral("2)ou"));
    EXPECT_EQ(c.Label2.Caption(), QStringLiteral("1 / 2"));
}

TEST_F(Alphabet1Test, AClickLooksTheNumberedSyllableUpInTheDictionaryAndAnEmptyToneDoesNothing)
{
    Alphabet1& c = chart();
    const QStringList untouched = dictionaryShows();
    c.Label4(3).Click();
    EXPECT_EQ(dictionaryShows(), untouched);
    c.Label4(1).Click();
    EXPECT_EQ(dictionaryShows(), (QStringList { QStringLiteral("a1"), QStringLiteral("阿") }));
    choose(22, 25);
    c.Label4(1).Click();
    EXPECT_EQ(
        dictionaryShows(), (QStringList { QStringLiteral("zhuang1"), QStringLiteral("装"), QStringLiteral("庄") }));
    EXPECT_EQ(Windows::Loaded<Dictionary>()->Combo1.ListCount(), 2); // both kept in its history
}

TEST_F(Alphabet1Test, ClosingStopsEveryTimerAndTheRepetition)
{
    Alphabet1& c = chart();
    c.Label4_MouseMove(1);
    ASSERT_TRUE(FireTimer(c.Timer2));
    c.Label4_MouseMove(2);
    EXPECT_TRUE(c.Timer2.Enabled());
    player.clearCommands();
    c.Command1.click();
    EXPECT_EQ(Windows::Loaded<Alphabet1>(), nullptr);
    EXPECT_EQ(CurrentTask, ActivityToolClosed);
    EXPECT_EQ(player.commandNames(shared()), QStringList(2, QStringLiteral("Close")));
    // The code-7 step is gone with the window.
    player.clearCommands();
    SoundCallbackCode = 7;
    DispatchCompletion(1);
    EXPECT_TRUE(player.commandNames(shared()).isEmpty());
}
