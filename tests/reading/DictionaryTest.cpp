// The dictionary lists a search's hits, keeps its history, shows and speaks the chosen entry unless it must keep
// quiet, and Locate walks through the headword in the details.
#include "support/ShellFixture.h"

#include "support/CourseTables.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Zoom.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace
{

class DictionaryTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Each row is headword, English, pinyin, two numbers and the lesson-like number; the 吗
        // test shows a first number of 2 giving "Additional Vocabulary" in place of a lesson in
        // the details.
        AddVocabulary(QStringLiteral("我"), QStringLiteral("I; me"), QStringLiteral("w.o3"), 1, 1);
        AddVocabulary(QStringLiteral("我们"), QStringLiteral("we; us"), QStringLiteral("w.o3 m.en0"), 1, 1);
        AddVocabulary(QStringLiteral("我们的"), QStringLiteral("our"), QStringLiteral("w.o3 m.en0 d.e0"), 1, 2);
        AddVocabulary(QStringLiteral("好"), QStringLiteral("good; well"), QStringLiteral("h.ao3"), 1, 12);
        // 我们 is added a second time for lesson 12, so a search for 我们 lists three rows in
        // insertion order (我们, 我们的, 我们) and the third row carries lesson 12.
        AddVocabulary(QStringLiteral("我们"), QStringLiteral("we"), QStringLiteral("w.o3 m.en0"), 1, 12);
        AddVocabulary(QStringLiteral("吗"), QStringLiteral("question particle"), QStringLiteral("m.a0"), 2, 3);
        // Example sentences are keyed by lesson; the details for 我们 list the ones containing the
        // word, 我们好 from lesson 1 and 我们是学生 from lesson 12.
        AddExampleSentence(1, QStringLiteral("我们好"));
        AddExampleSentence(2, QStringLiteral("你好吗"));
        AddExampleSentence(12, QStringLiteral("我们是学生"));
        // The fixture owns the shared player, and registering it lets the dictionary speak words
        // of more than one character on it.
        shared = std::make_unique<MMControl>();
        SetSharedPlayer(linkOwner(), shared.get());
        // Every tone passed to the display is collected, so a test can check the tone shown for a
        // one-character word.
        SetToneDisplay(linkOwner(), [this](const QString& tone) { tones.append(tone); });
        dictionary = &Windows::Load<Dictionary>();
    }

    // Only Play commands count, matched case-insensitively, and the AppFolder prefix is cut off so
    // expectations read as relative paths such as "Phonetic Symbols/W/wo3.wav".
    QStringList playedOn(const MMControl* control) const
    {
        QStringList files;
        for (const MMCommandRecord& r : player.commands(control))
            if (r.command.compare(QLatin1String("Play"), Qt::CaseInsensitive) == 0)
                files.append(r.fileName.mid(AppFolder.size()));
        return files;
    }

    // Column 1 holds the headword; column 0 holds the padded row number ("  3") and column 5 the
    // lesson ("12").
    QStringList chineseColumn() const
    {
        QStringList c;
        for (int i = 0; i < dictionary->ListView1.ItemCount(); ++i)
            c.append(dictionary->ListView1.ItemText(i, 1));
        return c;
    }

    // The search box's drop-down list is the search history, read top to bottom.
    QStringList history() const
    {
        QStringList h;
        for (int i = 0; i < dictionary->Combo1.ListCount(); ++i)
            h.append(dictionary->Combo1.List(i));
        return h;
    }

    std::unique_ptr<MMControl> shared;
    QStringList tones;
    Dictionary* dictionary = nullptr;
};

// The exact match is the first row, so it is selected, shown in the details and spoken.
TEST_F(DictionaryTest, ASearchListsItsHitsAndShowsAndSpeaksTheExactWord)
{
    dictionary->Common01(QStringLiteral("我们"), 0);
    EXPECT_EQ(
        chineseColumn(), (QStringList { QStringLiteral("我们"), QStringLiteral("我们的"), QStringLiteral("我们") }));
    EXPECT_EQ(dictionary->ListView1.ItemText(2, 0), QStringLiteral("  3"));
    EXPECT_EQ(dictionary->ListView1.ItemText(2, 5), QStringLiteral("12"));
    EXPECT_EQ(dictionary->ListView1.SelectedIndex(), 0);
    EXPECT_TRUE(dictionary->HasResults);
    EXPECT_TRUE(dictionary->Command2.isEnabled());
    EXPECT_EQ(dictionary->LastWord, QStringLiteral("我们"));
    EXPECT_EQ(dictionary->Combo1.Text(), QStringLiteral("我们"));
    EXPECT_EQ(dictionary->Text1.Text(),
        QStringLiteral("我们  ( wǒ men )  \r\n we; us \r\n[Lesson 第 1 课]\r\nExample Sentences  例句："
                       "\r\n1）我们好 [Lesson  第 1 课]\r\n2）我们是学生 [Lesson  第 12 课]"));
    // A word of two characters is spoken syllable by syllable on the shared player.
    EXPECT_EQ(playedOn(shared.get()), QStringList { QStringLiteral("Phonetic Symbols/W/wo3.wav") });
    // LocateStart lies past the headword that opens the details, so Locate begins behind it.
    EXPECT_EQ(dictionary->LocateStart, 3);
}

// A miss clears the list, the details and LastWord, so the same word is searched again rather than
// skipped as a repeat.
TEST_F(DictionaryTest, ASearchWithoutHitsSaysSorryAndIsSearchedAgainNextTime)
{
    dictionary->Common01(QStringLiteral("我们"), 0);
    dictionary->Common01(QStringLiteral("飞机"), 0);
    EXPECT_EQ(dictionary->Combo1.Text(), QStringLiteral("Sorry 对不起."));
    EXPECT_FALSE(dictionary->HasResults);
    EXPECT_FALSE(dictionary->Command2.isEnabled());
    EXPECT_EQ(dictionary->ListView1.ItemCount(), 0);
    EXPECT_EQ(dictionary->Text1.Text(), QString());
    EXPECT_EQ(dictionary->LastWord, QString());
    // The sorry text, the design text and an empty word are not searched.
    for (const QString& w : { QStringLiteral("Sorry 对不起."), QStringLiteral("Search  搜索"), QString() }) {
        dictionary->Common01(w, 0);
        EXPECT_EQ(dictionary->ListView1.ItemCount(), 0);
    }
    dictionary->ListView1_ItemClick(0); // no results: a row click does nothing
    EXPECT_EQ(dictionary->Text1.Text(), QString());
}

// A repeated search is ignored: the details keep the text set by hand and the player gets no
// command.
TEST_F(DictionaryTest, TheSameWordTwiceDoesNothingTheSecondTimeAndTheHistoryKeepsFirstSearches)
{
    dictionary->Common01(QStringLiteral("我们"), 0);
    player.clearCommands();
    dictionary->Text1.setText(QStringLiteral("kept"));
    dictionary->Common01(QStringLiteral("我们"), 0);
    EXPECT_EQ(dictionary->Text1.Text(), QStringLiteral("kept"));
    EXPECT_TRUE(player.allCommands().isEmpty());
    // Once a different word has been searched, LastWord no longer matches and 我们 is searched
    // again, while the history still lists each word once, in order of first search.
    dictionary->Common01(QStringLiteral("好"), 0);
    dictionary->Common01(QStringLiteral("我们"), 0);
    EXPECT_EQ(dictionary->ListView1.ItemCount(), 3);
    EXPECT_EQ(history(), (QStringList { QStringLiteral("我们"), QStringLiteral("好") }));
}

TEST_F(DictionaryTest, AOneCharacterEntryPlaysOnTheOwnPlayerUnlessItMustKeepQuiet)
{
    // 吗 has one character, so it plays on the dictionary's own player, and the tone display gets
    // "0" from its pinyin m.a0.
    dictionary->Common01(QStringLiteral("吗"), 0);
    EXPECT_EQ(playedOn(&dictionary->MMControl1), QStringList { QStringLiteral("Phonetic Symbols/M/ma1.wav") });
    EXPECT_EQ(tones, QStringList { QStringLiteral("0") });
    EXPECT_EQ(dictionary->Text1.Text(),
        QStringLiteral("吗  ( ma )  \r\n question particle \r\n[Additional Vocabulary 附加词汇]\r\n"
                       "Example Sentences  例句：\r\n1）你好吗 [Lesson  第 2 课]"));
    // A successful end closes the player.
    player.finish(&dictionary->MMControl1);
    EXPECT_EQ(player.commandNames(&dictionary->MMControl1).back(), QStringLiteral("Close"));

    // Each case sets up one condition under which the dictionary must show the entry but play
    // nothing on its own player.
    struct Quiet {
        const char* why;
        std::function<void()> set;
    };
    const Quiet quiet[] = {
        { "magnifier shown", [] { Windows::Load<Zoom>().Show(); } },
        { "vocabulary drill", [] { CurrentTask = 3; } },
        { "reading aloud", [] { CurrentTask = 6; } },
        { "shared player playing",
            [this] {
                shared->setFileName(AppFolder + QStringLiteral("a.wav"));
                shared->Open();
                shared->Play();
            } },
    };
    for (const Quiet& q : quiet) {
        // The fixture is torn down and set up again so each condition starts from fresh data and a
        // freshly loaded dictionary.
        ProgramFixture::TearDown();
        SetUp();
        q.set();
        // Commands from set-up, such as the shared player's own Play, are dropped so only the
        // search's commands are checked.
        player.clearCommands();
        dictionary->Common01(QStringLiteral("好"), 0);
        EXPECT_TRUE(playedOn(&dictionary->MMControl1).isEmpty()) << q.why;
        EXPECT_TRUE(dictionary->Text1.Text().startsWith(QStringLiteral("好  ( hǎo )  "))) << q.why;
    }
}

// During the vocabulary drill with lesson 12 open, the row for that lesson is selected and the
// details show headword and pinyin with only that lesson's example, without English.
TEST_F(DictionaryTest, TheDrillShowsNoEnglishAndTheTestsHideTheExamples)
{
    CurrentTask = 3;
    VocabularyDrillOpen = true;
    OpenLesson = 12;
    dictionary->Common01(QStringLiteral("我们"), -1);
    EXPECT_EQ(dictionary->ListView1.SelectedIndex(), 1); // the open lesson's row
    EXPECT_EQ(dictionary->Text1.Text(), QStringLiteral("我们  ( wǒ men )  \r\n1）我们是学生 [Lesson  第 12 课]"));
    EXPECT_TRUE(playedOn(shared.get()).isEmpty());

    // With HideExamples set, the example block is replaced by "(being hid)" while headword,
    // English and lesson stay.
    CurrentTask = 4;
    VocabularyDrillOpen = false;
    HideExamples = true;
    dictionary->Common01(QStringLiteral("好"), 0);
    EXPECT_EQ(dictionary->Text1.Text(),
        QStringLiteral("好  ( hǎo )  \r\n good; well \r\n[Lesson 第 12 课]\r\nExample Sentences  例句：(being hid)"));
}

// An English search lists matching rows but selects none, so the details stay empty until a row is
// clicked.
TEST_F(DictionaryTest, AnEnglishSearchListsRowsButShowsNone)
{
    dictionary->Common01(QStringLiteral("We"), 0);
    EXPECT_EQ(dictionary->ListView1.ItemCount(), 2);
    EXPECT_EQ(dictionary->ListView1.SelectedIndex(), -1);
    EXPECT_EQ(dictionary->Text1.Text(), QString());
    dictionary->ListView1_ItemClick(1);
    EXPECT_TRUE(dictionary->Text1.Text().startsWith(QStringLiteral("我们  ( wǒ men )  \r\n we \r\n[Lesson 第 12 课]")));
}

// Three Locate clicks select the headword each time; the third wraps back to the first hit after
// the opening headword.
TEST_F(DictionaryTest, LocateWalksThroughTheHeadwordAndStartsAgainBehindTheSearchWord)
{
    dictionary->Common01(QStringLiteral("我们"), 0);
    const QString details = dictionary->Text1.Text();
    QList<int> starts;
    for (int i = 0; i < 3; ++i) {
        dictionary->Command2_Click();
        EXPECT_EQ(dictionary->Text1.SelText(), QStringLiteral("我们"));
        starts.append(dictionary->Text1.SelStart());
    }
    // Searching from index 2 skips the headword that starts the details at index 0.
    const int first = int(details.indexOf(QStringLiteral("我们"), 2));
    const int second = int(details.indexOf(QStringLiteral("我们"), first + 1));
    EXPECT_EQ(starts, (QList<int> { first, second, first }));
}

// With no row selected after an English search, Locate only moves the caret to 0.
TEST_F(DictionaryTest, LocateWithoutAChosenRowPutsTheCaretAtTheStart)
{
    dictionary->Common01(QStringLiteral("We"), 0);
    dictionary->Text1.setText(QStringLiteral("some text"));
    dictionary->Text1.setSelStart(4);
    dictionary->Command2_Click();
    EXPECT_EQ(dictionary->Text1.SelStart(), 0);
}

// Enter searches the trimmed box text, so "  好 " becomes 好; Esc empties the box but leaves the
// history.
TEST_F(DictionaryTest, EnterSearchesAndEscClearsTheSearchBox)
{
    dictionary->Show();
    dictionary->Combo1.setText(QStringLiteral("  好 "));
    QTest::keyClick(dictionary->Combo1.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dictionary->LastWord, QStringLiteral("好"));
    EXPECT_EQ(history(), QStringList { QStringLiteral("好") });
    QTest::keyClick(dictionary->Combo1.lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(dictionary->Combo1.Text(), QString());
    EXPECT_EQ(history(), QStringList { QStringLiteral("好") });
}

// Typing 我 while 我们 is in the history must leave the box at 我, so the button searches 我 and lists
// 我 ahead of the three 我们 rows.
TEST_F(DictionaryTest, TheStartOfAHistoryWordTypedIsSearchedAsTyped)
{
    dictionary->Show();
    dictionary->Common01(QStringLiteral("我们"), 0);
    dictionary->Combo1.setText(QString());
    QApplication::setActiveWindow(dictionary);
    dictionary->Combo1.setFocus();
    ASSERT_TRUE(dictionary->Combo1.hasFocus());
    // The key event carries text with an unknown key, the way entered characters arrive.
    QTest::sendKeyEvent(QTest::Click, dictionary->Combo1.lineEdit(), Qt::Key_unknown, QStringLiteral("我"), {});
    EXPECT_EQ(dictionary->Combo1.Text(), QStringLiteral("我"));
    QTest::mouseClick(&dictionary->Command1, Qt::LeftButton);
    EXPECT_EQ(dictionary->LastWord, QStringLiteral("我"));
    EXPECT_EQ(chineseColumn(),
        (QStringList {
            QStringLiteral("我"), QStringLiteral("我们"), QStringLiteral("我们的"), QStringLiteral("我们") }));
}

// Deactivation both closes the dictionary's own player and sets DictionaryInactive; activation
// clears the flag.
TEST_F(DictionaryTest, LosingTheActivationClosesTheOwnPlayerAndIsRemembered)
{
    EXPECT_FALSE(dictionary->DictionaryInactive);
    dictionary->Form_Deactivate();
    EXPECT_TRUE(dictionary->DictionaryInactive);
    EXPECT_EQ(player.commandNames(&dictionary->MMControl1).back(), QStringLiteral("Close"));
    dictionary->Form_Activate();
    EXPECT_FALSE(dictionary->DictionaryInactive);
}

// A row with empty pinyin shows the headword without parentheses and plays nothing.
TEST_F(DictionaryTest, ARowWithoutPinyinShowsWhatItHas)
{
    AddVocabulary(QStringLiteral("他"), QStringLiteral("he"), QString(), 1, 5);
    AddVocabulary(QStringLiteral("他们"), QStringLiteral("they"), QStringLiteral("t.a1 m"), 1, 5);
    dictionary->Common01(QStringLiteral("他"), -1);
    EXPECT_EQ(dictionary->Text1.Text(), QStringLiteral("他\r\n he \r\n[Lesson 第 5 课]\r\n"));
    EXPECT_TRUE(playedOn(&dictionary->MMControl1).isEmpty());
    // With pinyin "t.a1 m" only the syllable tā appears in the parentheses.
    dictionary->Common01(QStringLiteral("他们"), 0);
    EXPECT_EQ(dictionary->Text1.Text(), QStringLiteral("他们  ( tā )  \r\n they \r\n[Lesson 第 5 课]\r\n"));
}

} // namespace
