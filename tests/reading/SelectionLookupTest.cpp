// A selection released in a text box opens the magnifier for one Chinese character beside the mouse, searches a
// Chinese selection's first characters while "Automatically" is ticked, and collapses a long selection.
#include "support/ShellFixture.h"

#include "support/CourseTables.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "drills/Question.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/ListeningTV.h"
#include "reading/SelectionLookup.h"
#include "reading/Text.h"
#include "reading/Zoom.h"
#include "tools/SentencesSingle.h"
#include "tools/Spoken.h"

#include <QTest>
#include <cmath>

namespace
{

// Each test starts on a program with four words and three characters in its index and with the
// Dictionary, Zoom and Text windows loaded. The rule-table test rebuilds this for every case by
// calling SetUp again after a teardown.
class SelectionLookupTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        AddVocabulary(QStringLiteral("我"), QStringLiteral("I"), QStringLiteral("w.o3"));
        AddVocabulary(QStringLiteral("我们"), QStringLiteral("we"), QStringLiteral("w.o3 m.en0"));
        AddVocabulary(QStringLiteral("好"), QStringLiteral("good"), QStringLiteral("h.ao3"));
        AddVocabulary(QStringLiteral("学生"), QStringLiteral("student"), QStringLiteral("x.ue2 sh.eng1"));
        AddCharacter(QStringLiteral("我"), { QStringLiteral("w.o3") });
        AddCharacter(QStringLiteral("们"), { QStringLiteral("m.en0") });
        // 好 is given two readings, while 我 and 们 get one each.
        AddCharacter(QStringLiteral("好"), { QStringLiteral("h.ao3"), QStringLiteral("h.ao4") });
        // The three pointers belong to the program this SetUp built, and a teardown followed by
        // SetUp replaces all of them.
        dictionary = &Windows::Load<Dictionary>();
        zoom = &Windows::Load<Zoom>();
        host = &Windows::Load<Text>();
        // Moving the host gives the magnifier position checked in the first test a fixed origin.
        host->Move(1500, 900);
    }

    // Selects count characters from start in the host's box and releases the mouse at x, y (twips).
    void release(const QString& text, int start, int count, float x = 300, float y = 450)
    {
        // The selection is set after the text, and its length after its start, so it covers count
        // characters beginning at start.
        host->Text1.setText(text);
        host->Text1.setSelStart(start);
        host->Text1.setSelLength(count);
        // The handler is called directly with the left button and no shift keys, so no real event
        // is needed; x and y are relative to the box, as the first test's position sums show.
        host->Text1_MouseUp(vbLeftButton, 0, x, y);
    }

    // Set by SetUp and null before it.
    Dictionary* dictionary = nullptr;
    Zoom* zoom = nullptr;
    Text* host = nullptr;
};

TEST_F(SelectionLookupTest, OneCharacterOpensTheMagnifierBesideTheMouseAndIsSearchedSilently)
{
    // Index 7 of 我们是学生。你好！ is 好, so this is a one-character selection released at (600, 450) in
    // the box.
    release(QStringLiteral("我们是学生。你好！"), 7, 1, 600, 450);
    ASSERT_TRUE(zoom->Visible());
    EXPECT_EQ(zoom->Label1.Caption(), QStringLiteral("好"));
    // The magnifier's left edge is the mouse's x in window terms (host, then box, then mouse) plus
    // 130, brought to a multiple of 15; the top follows the same rule.
    EXPECT_EQ(zoom->Left(), std::round((host->Left() + host->Text1.Left() + 600 + 130) / 15) * 15);
    EXPECT_EQ(zoom->Top(), std::round((host->Top() + host->Text1.Top() + 450 + 130) / 15) * 15);
    // A one-character selection is searched as well as magnified, so the dictionary's last word
    // becomes 好.
    EXPECT_EQ(dictionary->LastWord, QStringLiteral("好"));
    // The magnifier speaks (it has two readings: nothing yet); the dictionary keeps quiet.
    EXPECT_TRUE(player.commands(&dictionary->MMControl1).isEmpty());
    // One character is not collapsed, so the selection stays on 好.
    EXPECT_EQ(host->Text1.SelText(), QStringLiteral("好"));
}

TEST_F(SelectionLookupTest, EachSelectionIsLookedUpByItsRule)
{
    // One row per selection, with the expected magnifier state, last word and selection length
    // afterwards.
    struct Case {
        const char* text;
        int start;
        int count;
        bool zoom;
        QString searched; // the dictionary's word afterwards ("" a search that found nothing)
        int selLength; // after the look-up
    };
    // Each case starts after a search for 好, which stays the word when nothing is searched.
    const QString earlier = QStringLiteral("好");
    // The fixture's index lacks 我们是学生. So the first two rows find two-character words, the
    // seven-character row searches its first five without a find and collapses, and the
    // five-character row searches the same but keeps its length. Every row with a Latin letter,
    // digit, punctuation, line break or only blanks searches nothing.
    const Case cases[] = {
        { "我们是学生", 0, 2, false, QStringLiteral("我们"), 2 },
        { "我们是学生", 3, 2, false, QStringLiteral("学生"), 2 },
        { " 我 ", 0, 3, true, QStringLiteral("我"),
            3 }, // blanks are trimmed; the untrimmed length decides the collapse
        { "我们是学生我们是学生", 0, 7, false, QString(), 0 }, // first five searched (none found), then collapsed
        { "我们是学生", 0, 5, false, QString(), 5 },
        { "abc", 0, 1, false, earlier, 1 },
        { "7", 0, 1, false, earlier, 1 },
        { "，", 0, 1, false, earlier, 1 },
        { "我a", 0, 2, false, earlier, 2 },
        { "a我", 0, 2, false, earlier, 2 },
        { "我\r\n们", 0, 4, false, earlier, 4 }, // a line break is kept and is no Chinese
        { "     ", 0, 5, false, earlier, 5 },
    };
    // Each row gets a fresh program, so no magnifier, selection or word carries over, and the
    // fixture's own teardown still ends the last one.
    for (const Case& c : cases) {
        ProgramFixture::TearDown();
        SetUp();
        dictionary->Common01(earlier, 0);
        // Without this premise, every row that searches nothing would pass or fail for the wrong
        // reason.
        ASSERT_EQ(dictionary->LastWord, earlier);
        release(QString::fromUtf8(c.text), c.start, c.count);
        // Streaming c.text names the failing row in the output.
        EXPECT_EQ(zoom->Visible(), c.zoom) << c.text;
        EXPECT_EQ(dictionary->LastWord, c.searched) << c.text;
        EXPECT_EQ(host->Text1.SelLength(), c.selLength) << c.text;
    }
}

TEST_F(SelectionLookupTest, ALongSelectionIsSearchedByItsFirstFiveAndCollapsedToItsEnd)
{
    // The five-character word is added so that the search of the first five characters of a
    // seven-character selection finds something.
    AddVocabulary(QStringLiteral("我们是学生"), QStringLiteral("we are students"),
        QStringLiteral("w.o3 m.en0 sh.i4 x.ue2 sh.eng1"));
    release(QStringLiteral("我们是学生们好"), 0, 7);
    EXPECT_EQ(dictionary->LastWord, QStringLiteral("我们是学生"));
    // Collapsed to its end means start 0 plus length 7, a caret at 7 with nothing selected.
    EXPECT_EQ(host->Text1.SelStart(), 7);
    EXPECT_EQ(host->Text1.SelLength(), 0);
}

TEST_F(SelectionLookupTest, WithoutAutomaticLookUpOnlyTheMagnifierOpens)
{
    // Value 0 unticks the automatic look-up. The fixture begins with no last word, so an empty
    // word afterwards means no search ran.
    dictionary->Check2.setValue(0);
    release(QStringLiteral("我们是学生"), 0, 1);
    EXPECT_TRUE(zoom->Visible());
    EXPECT_EQ(dictionary->LastWord, QString());
    zoom->Hide();
    // Seven characters still collapse, although nothing is searched and the magnifier stays shut.
    release(QStringLiteral("我们是学生我们"), 0, 7);
    EXPECT_FALSE(zoom->Visible());
    EXPECT_EQ(dictionary->LastWord, QString());
    EXPECT_EQ(host->Text1.SelLength(), 0);
}

TEST_F(SelectionLookupTest, OddSelectionsEndQuietly)
{
    // A lone surrogate, a character the index does not hold, and ten thousand characters.
    release(QString(QChar(0xD800)), 0, 1);
    // An unpaired surrogate still opens the magnifier with no readings, and its search leaves the
    // search box on the Sorry text.
    EXPECT_TRUE(zoom->Visible());
    EXPECT_EQ(zoom->ShownReadings, 0);
    EXPECT_EQ(dictionary->Combo1.Text(), QStringLiteral("Sorry 对不起."));
    zoom->Hide();
    release(QStringLiteral("龘"), 0, 1);
    // A character absent from the character index also opens the magnifier with no readings.
    EXPECT_TRUE(zoom->Visible());
    EXPECT_EQ(zoom->ShownReadings, 0);
    zoom->Hide();
    release(QString(10000, QChar(0x6211)), 0, 10000);
    // Ten thousand characters open no magnifier, the search box still reads the Sorry text, and
    // the selection collapses to a caret at 10000.
    EXPECT_FALSE(zoom->Visible());
    EXPECT_EQ(dictionary->Combo1.Text(), QStringLiteral("Sorry 对不起."));
    EXPECT_EQ(host->Text1.SelStart(), 10000);
    EXPECT_EQ(host->Text1.SelLength(), 0);
}

TEST_F(SelectionLookupTest, ACharacterWrittenAsASurrogatePairCountsOnce)
{
    // 𠮷 lies outside the basic plane, so each one takes two UTF-16 units: the selection lengths
    // below count units, while the rules count characters.
    AddVocabulary(QStringLiteral("𠮷"), QStringLiteral("lucky"), QStringLiteral("j.i2"));
    AddVocabulary(QStringLiteral("𠮷𠮷𠮷𠮷𠮷"), QStringLiteral("x"), QStringLiteral("j.i2 j.i2 j.i2 j.i2 j.i2"));
    AddCharacter(QStringLiteral("𠮷"), { QStringLiteral("j.i2") });
    host->show();
    // In the first row, units 1 and 2 of 我𠮷们 are exactly the one pair, which makes one character,
    // so the magnifier opens.
    const struct {
        const char* text;
        int start;
        int count;
        bool zoom;
        QString searched;
        int selLength; // after the look-up
    } cases[] = {
        { "我𠮷们", 1, 2, true, QStringLiteral("𠮷"), 2 },
        // Five pairs are five characters: searched whole, not collapsed.
        { "𠮷𠮷𠮷𠮷𠮷", 0, 10, false, QStringLiteral("𠮷𠮷𠮷𠮷𠮷"), 10 },
        // Six: the first five whole pairs are searched, then the selection collapses.
        { "𠮷𠮷𠮷𠮷𠮷𠮷", 0, 12, false, QStringLiteral("𠮷𠮷𠮷𠮷𠮷"), 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The fixture is not rebuilt here. Instead the magnifier and the last word are reset by
        // hand, so each row's results are its own.
        zoom->Hide();
        dictionary->LastWord.clear();
        host->Text1.setText(QString::fromUtf8(c.text));
        host->Text1.setSelStart(c.start);
        host->Text1.setSelLength(c.count);
        // A real left-button release on the viewport goes through Qt's event path, which tests how
        // the box is wired to the look-up, not only the handler.
        QTest::mouseRelease(host->Text1.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(zoom->Visible(), c.zoom);
        if (c.zoom) {
            EXPECT_EQ(zoom->Label1.Caption(), QStringLiteral("𠮷"));
        }
        EXPECT_EQ(dictionary->LastWord, c.searched);
        EXPECT_EQ(host->Text1.SelLength(), c.selLength);
    }

    // The details box and the chat count the same way.
    TextBox& details = dictionary->Text1;
    dictionary->show();
    // Four units make two characters. The details box puts them in the search box rather than
    // searching, and keeps a two-character selection.
    details.setText(QStringLiteral("𠮷𠮷"));
    details.setSelStart(0);
    details.setSelLength(4);
    QTest::mouseRelease(details.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(dictionary->Combo1.Text(), QStringLiteral("𠮷𠮷"));
    EXPECT_EQ(details.SelLength(), 4); // two characters: not collapsed
    zoom->Hide();
    details.setSelStart(0);
    // Two units make one character, which opens the magnifier from the details box as well.
    details.setSelLength(2);
    QTest::mouseRelease(details.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(zoom->Visible());

    // The chat needs no window: ChatSelectionLookup is called directly on a free TextBox, and its
    // ten units are five characters, searched whole.
    TextBox chat;
    chat.setText(QStringLiteral("𠮷𠮷𠮷𠮷𠮷"));
    chat.setSelStart(0);
    chat.setSelLength(10);
    dictionary->LastWord.clear();
    ChatSelectionLookup(chat);
    EXPECT_EQ(dictionary->LastWord, QStringLiteral("𠮷𠮷𠮷𠮷𠮷"));
}

TEST_F(SelectionLookupTest, TheDetailsBoxPutsAWordInTheSearchBoxAndMovesLocateBehindTheCaret)
{
    // Common01 searches 我们, which fills the details box. The selections below are placed within
    // that text.
    dictionary->Common01(QStringLiteral("我们"), 0);
    TextBox& box = dictionary->Text1;
    box.setSelStart(5);
    // LocateStart is one past the end of the selection: caret 5 and length 0 give 6.
    dictionary->Text1_MouseUp(vbLeftButton, 0, 100, 100);
    EXPECT_EQ(dictionary->LocateStart, 6);
    // "( wǒ" holds no Chinese: the search box keeps its word.
    box.setSelStart(4);
    box.setSelLength(4);
    dictionary->Text1_MouseUp(vbLeftButton, 0, 100, 100);
    EXPECT_EQ(dictionary->Combo1.Text(), QStringLiteral("我们"));
    EXPECT_EQ(box.SelLength(), 0); // longer than two: collapsed
    // After the collapse the caret sits at 4 + 4 = 8, so LocateStart is 9.
    EXPECT_EQ(dictionary->LocateStart, 9);

    box.setSelStart(0);
    box.setSelLength(1);
    // One character at 0 gives LocateStart 0 + 1 + 1 = 2. A single character is kept selected and
    // goes to both the magnifier and the search box.
    dictionary->Text1_MouseUp(vbLeftButton, 0, 100, 100);
    EXPECT_TRUE(zoom->Visible());
    EXPECT_EQ(zoom->Label1.Caption(), QStringLiteral("我"));
    EXPECT_EQ(dictionary->Combo1.Text(), QStringLiteral("我"));
    EXPECT_EQ(dictionary->LastWord, QStringLiteral("我们")); // put in the box, not searched
    EXPECT_EQ(box.SelLength(), 1);
    EXPECT_EQ(dictionary->LocateStart, 2);
}

TEST_F(SelectionLookupTest, TheChatCopiesEverySelectionAndSearchesUpToSixCharacters)
{
    QStringList clipboard;
    // The platform's clipboard setter is replaced so that every copy made is recorded.
    Platform().setClipboardText = [&](const QString& t) { clipboard.append(t); };
    TextBox box;
    struct Case {
        const char* text;
        QString searched;
    };
    // The blanks around hello are trimmed before copying. Six Chinese characters are searched and,
    // not being in the index, leave the Sorry text. Seven are not searched.
    const Case cases[] = {
        { " hello ", QString() },
        { "我们是学生们", QStringLiteral("我们是学生们") },
        { "我们是学生们好", QString() },
    };
    for (const Case& c : cases) {
        // Both the word and the search box are emptied, so the Sorry check reflects only this
        // row's search.
        dictionary->LastWord.clear();
        dictionary->Combo1.setText(QString());
        box.setText(QString::fromUtf8(c.text));
        box.setSelStart(0);
        box.setSelLength(int(box.Text().size()));
        ChatSelectionLookup(box);
        EXPECT_EQ(clipboard.back(), TrimBlanks(QString::fromUtf8(c.text)));
        EXPECT_EQ(dictionary->Combo1.Text() == QStringLiteral("Sorry 对不起."), !c.searched.isEmpty()) << c.text;
        // The chat never opens the magnifier, even for Chinese.
        EXPECT_FALSE(zoom->Visible());
    }
}

TEST_F(SelectionLookupTest, TheEverydaySentencesShowTheReadingOfTheSelectedPlace)
{
    // Automatic look-up is off, so what the magnifier shows comes only from the callbacks in
    // config.
    dictionary->Check2.setValue(0);
    LookupBox config;
    config.SentenceShown = [] { return true; };
    // A selection starting at 0 gets the reading ReadingAt gives for place 1, h.ao4, which the
    // magnifier shows with its tone mark as hào.
    config.ReadingAt = [](int position) { return position == 1 ? QStringLiteral("h.ao4") : QString(); };
    host->Text1.setText(QStringLiteral("好好"));
    host->Text1.setSelStart(0);
    host->Text1.setSelLength(1);
    SelectionLookup(*host, host->Text1, 10, 10, config);
    EXPECT_TRUE(zoom->Visible());
    EXPECT_EQ(zoom->Label2(1).Caption(), QStringLiteral("hào"));
    // A place whose reading cannot be told shows nothing.
    zoom->Hide();
    // Starting at 1 asks about a place for which ReadingAt returns an empty string, so the
    // magnifier stays shut.
    host->Text1.setSelStart(1);
    host->Text1.setSelLength(1);
    SelectionLookup(*host, host->Text1, 10, 10, config);
    EXPECT_FALSE(zoom->Visible());
    // With no sentence on show the look-up ends at once.
    config.SentenceShown = [] { return false; };
    SelectionLookup(*host, host->Text1, 10, 10, config);
    EXPECT_FALSE(zoom->Visible());
}

TEST_F(SelectionLookupTest, TheQuestionsWindowSearchesFourCharactersAndCollapsesFive)
{
    // A four-character entry is added so that the questions window's four-character search finds
    // it.
    AddVocabulary(QStringLiteral("我们是学"), QStringLiteral("x"), QStringLiteral("w.o3 m.en0 sh.i4 x.ue2"));
    Question& question = Windows::Load<Question>();
    TextBox& answer = question.Text2(1);
    answer.setText(QStringLiteral("我们是学生"));
    answer.setSelStart(0);
    answer.setSelLength(5);
    // Text2_MouseUp takes the box's index before the button.
    question.Text2_MouseUp(1, vbLeftButton, 0, 10, 10);
    EXPECT_EQ(dictionary->LastWord, QStringLiteral("我们是学"));
    // Five characters are collapsed in this window: the caret goes to 5 with nothing selected.
    EXPECT_EQ(answer.SelStart(), 5);
    EXPECT_EQ(answer.SelLength(), 0);
}

// Each text box that exists looks its selection up on a real mouse release.
TEST_F(SelectionLookupTest, EveryTextBoxLooksUpOnTheMouseRelease)
{
    // Each box is reached through a function, so its window is loaded only when its row comes up.
    struct Box {
        const char* window;
        std::function<TextBox&()> box;
    };
    // std::ref makes each lambda hand back the window's own box, which std::function turns into a
    // TextBox&.
    const Box boxes[] = {
        { "Text", [] { return std::ref(Windows::Load<Text>().Text1); } },
        { "ListeningTV", [] { return std::ref(Windows::Load<ListeningTV>().Text1); } },
        { "SentencesSingle", [] { return std::ref(Windows::Load<SentencesSingle>().Text1); } },
        { "Dictionary", [] { return std::ref(Windows::Load<Dictionary>().Text1); } },
        { "Question", [] { return std::ref(Windows::Load<Question>().Text1); } },
        { "Question answer", [] { return std::ref(Windows::Load<Question>().Text2(2)); } },
        { "Spoken question", [] { return std::ref(Windows::Load<Spoken>().Text1(0)); } },
        { "Spoken reply", [] { return std::ref(Windows::Load<Spoken>().Text1(4)); } },
    };
    // The dialogues tool reads its dialogues when it opens.
    writeDataFile(QStringLiteral("Spoken/Script.zem"),
        { QStringLiteral("1"), QStringLiteral("你好！=Hello!"), QStringLiteral("你好！=Hello!") },
        QStringLiteral("SP"));
    for (const Box& b : boxes) {
        // Loading happens here, before the tick is set, so a window that clears the tick when it
        // opens cannot undo it.
        TextBox& box = b.box();
        // The everyday sentences clear the automatic look-up when they open.
        dictionary->Check2.setValue(1);
        box.window()->show();
        box.setText(QStringLiteral("你好"));
        box.setSelStart(1);
        box.setSelLength(1);
        // The magnifier is hidden before the release, so only this row's release can show it.
        zoom->Hide();
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(zoom->Visible()) << b.window;
        EXPECT_EQ(zoom->Label1.Caption(), QStringLiteral("好")) << b.window;
        box.window()->hide();
    }
}

} // namespace
