// The everyday sentences list a category's first run (structure lines unnumbered) or the sentences holding every
// keyword, and show and speak the one clicked; a character selected in it shows its reading there.
#include "ToolFixture.h"

#include "support/LabelText.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "platform/ui/Services.h"
#include "reading/Zoom.h"
#include "tools/SentencesSingle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

class SentencesSingleTest : public ToolFixture
{
protected:
    // Three data files are written, each a run of triples: syllables, Chinese, English. Script_1
    // and Script_3 hold categories 1 and 3, five sentences in all. Script1 adds four that only a
    // search reaches. Loading therefore counts 9 sentences, 5 of them categorised.
    void SetUp() override
    {
        ToolFixture::SetUp();
        writeDataFile(QStringLiteral("Spoken/Script_1.zem"),
            { QStringLiteral("n.i3 h.ao3"), QStringLiteral("你好！"), QStringLiteral("Hello!"),
                QStringLiteral("n.i3 h.ao3"), QStringLiteral("你好，……！"), QStringLiteral("<<< 你好 + name"),
                QStringLiteral("z.ao3 sh.ang0 h.ao3"), QStringLiteral("早上好！"), QStringLiteral("Good morning!") },
            QStringLiteral("SP"));
        // Category 2 has no file.
        writeDataFile(QStringLiteral("Spoken/Script_3.zem"),
            { QStringLiteral("w.o3 h.ai2 hu.an2 sh.u1"), QStringLiteral("我还还书。"),
                QStringLiteral("I still return the book."), QStringLiteral("q.ing3 w.en4"), QStringLiteral("请问"),
                QStringLiteral("Excuse me, how do I eat it?") },
            QStringLiteral("SP"));
        // The last triple has "eat" with no blank around it, so the search table can show that
        // such a sentence is never found.
        writeDataFile(QStringLiteral("Spoken/Script1.zem"),
            { QStringLiteral("w.o3 ch.i1"), QStringLiteral("我吃。"), QStringLiteral("I eat."),
                QStringLiteral("ch.i1 b.a0"), QStringLiteral("吃吧。"), QStringLiteral("Eat it."),
                QStringLiteral("d.a3 t.a1"), QStringLiteral("打他。"), QStringLiteral("beat it"),
                QStringLiteral("ch.i1"), QStringLiteral("吃"), QStringLiteral("eat") },
            QStringLiteral("SP"));
    }

    // Command2 only starts the loading, which Timer1 finishes. The player's commands are cleared
    // afterwards so that each test sees only the sounds it causes itself.
    SentencesSingle& open()
    {
        tools().Command2.click();
        EXPECT_TRUE(FireTimer(tool().Timer1));
        player.clearCommands();
        return tool();
    }

    // Dereferences the loaded window without a check, so it must only be called after the tool has
    // been opened.
    static SentencesSingle& tool() { return *Windows::Loaded<SentencesSingle>(); }

    // Each row: serial and sentence.
    static QStringList listed()
    {
        QStringList out;
        // Column 0 is left out: it holds the sentence's place among all those loaded, not its
        // serial within the list.
        for (int i = 0; i < tool().ListView1.ItemCount(); ++i)
            out.append(tool().ListView1.ItemText(i, 1) + QLatin1Char('|') + tool().ListView1.ItemText(i, 2));
        return out;
    }

    // Command3 is the search button. The text is set first because the search reads Combo1 when it
    // runs.
    void search(const QString& text)
    {
        tool().Combo1.setText(text);
        tool().Command3.click();
    }

    // The click handler is called after the row is selected because it works from the selection,
    // not from the row passed to it (see the click on row 0 with nothing selected).
    void clickRow(int row)
    {
        tool().ListView1.SelectItem(row);
        tool().ListView1_ItemClick(row);
    }
};

TEST_F(SentencesSingleTest, OpeningLoadsTheSentencesOnceAndClearsTheAutomaticLookUp)
{
    tools().Command2.click();
    SentencesSingle& t = tool();
    // Before Timer1 fires, the tool only shows that it is waiting, and the category box stays off
    // until loading ends.
    EXPECT_EQ(t.Text1.Text(), QStringLiteral("Please wait"));
    EXPECT_FALSE(t.Combo2.isEnabled());
    EXPECT_TRUE(t.Command1.isEnabled());
    // Opening switches off the dictionary's Check2, which is the automatic look-up.
    EXPECT_EQ(dictionary().Check2.Value(), 0);
    // 21 = the prompt entry at index 0 plus 20 categories.
    ASSERT_EQ(t.Combo2.ListCount(), 21);
    EXPECT_EQ(t.Combo2.List(0), QStringLiteral(" ----- Select a category, please -----"));
    EXPECT_EQ(t.Combo2.List(1), QStringLiteral("1) 问候  Greetings"));
    EXPECT_EQ(t.Combo2.List(13), QStringLiteral("13) 爱好、厌恶与偏爱  Likes, Dislikes and Preferences"));
    EXPECT_EQ(t.Combo2.List(20), QStringLiteral("20) 表达感情  Moods and Feelings"));
    EXPECT_EQ(t.Combo2.ListIndex(), 0);
    EXPECT_EQ(t.Label2.Caption(), QStringLiteral("0"));
    EXPECT_EQ(t.Combo1.Text(), QStringLiteral("Search 搜索"));

    ASSERT_TRUE(FireTimer(t.Timer1));
    // 9 = 3 from Script_1 + 2 from Script_3 + 4 from Script1. Only the first two files are
    // categorised, giving 5.
    EXPECT_EQ(SpokenCount, 9);
    EXPECT_EQ(SpokenCategorisedCount, 5);
    EXPECT_TRUE(t.Text1.Text().isEmpty());
    EXPECT_TRUE(t.Combo2.isEnabled());
    EXPECT_TRUE(t.Combo1.isEnabled());

    // Command6 gives the dictionary its Check2 back, set to 1.
    t.Command6.click();
    EXPECT_EQ(dictionary().Check2.Value(), 1);
    // A second opening leaves Timer1 off and the count at 9, so the sentences are read only once.
    tools().Command2.click();
    EXPECT_FALSE(tool().Timer1.Enabled());
    EXPECT_TRUE(tool().Command6.isEnabled());
    EXPECT_EQ(SpokenCount, 9);
}

TEST_F(SentencesSingleTest, ACategoryListsItsSentencesAndItsStructureLinesWithoutNumber)
{
    open();
    tool().Combo2.setListIndex(1);
    // The structure line is listed with an empty serial, so numbering skips it: "Good morning!"
    // gets 2.
    EXPECT_EQ(listed(), (QStringList { "1|Hello!", "|<<< 你好 + name", "2|Good morning!" }));
    // Column 0 counts every loaded entry, the structure line included: 3 here, and 4 for category
    // 3's first row, since category 1 holds three.
    EXPECT_EQ(tool().ListView1.ItemText(2, 0), QStringLiteral("3"));
    // Label2 counts numbered rows only, 2 of the 3 listed.
    EXPECT_EQ(tool().Label2.Caption(), QStringLiteral("2"));
    EXPECT_EQ(tool().Text1.Text(), QStringLiteral("1) 问候  Greetings"));

    // Category 2 has no file, so the list is empty and the count drops to 0.
    tool().Combo2.setListIndex(2);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(tool().Label2.Caption(), QStringLiteral("0"));

    tool().Combo2.setListIndex(3);
    EXPECT_EQ(listed(), (QStringList { "1|I still return the book.", "2|Excuse me, how do I eat it?" }));
    EXPECT_EQ(tool().ListView1.ItemText(0, 0), QStringLiteral("4"));

    // Choosing the prompt entry empties both the list and Text1.
    tool().Combo2.setListIndex(0);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(tool().Text1.Text().isEmpty());
}

TEST_F(SentencesSingleTest, ASearchListsTheSentencesHoldingEveryKeyword)
{
    open();
    const QString none = QStringLiteral("Sorry, no sentences related are found.\r\nPlease email us your English "
                                        "sentences and we will translate them into Chinese for you.");
    // Each row gives the typed text and what is expected after the search, with the rows listed as
    // serial and sentence.
    const struct {
        const char* typed;
        QStringList rows;
        const char* box; // Combo1 afterwards
        QString text; // Text1 afterwards
        // True when the search wrote into the dictionary's Combo1. The table shows this only where
        // a single keyword is left.
        bool lookedUp;
    } rows[] = {
        // A blank beside the word: "eat" alone is not found; structure lines never are.
        { "eat", { "1|Excuse me, how do I eat it?", "2|I eat.", "3|Eat it.", "4|beat it" }, "eat", QString(), true },
        { "2 cups!", {}, "Sorry 对不起.", none, true },
        { " EAT it ", { "1|Excuse me, how do I eat it?", "2|Eat it.", "3|beat it" }, "EAT it", QString(), false },
        // Two blanks make an empty word, which any text with a blank holds.
        { "it  eat", { "1|Excuse me, how do I eat it?", "2|Eat it.", "3|beat it" }, "it  eat", QString(), false },
        { "ab", {}, "ab", QStringLiteral("The length of all English keywords must be more than two."), false },
        { "学", {}, "学", QStringLiteral("The length of all Chinese keywords must be more than one."), false },
        { "ab cd", {}, "Sorry 对不起.", none, false },
        { "我吃", { "1|我吃。" }, "我吃", QString(), true },
        { "吃 我", { "1|我吃。" }, "吃 我", QString(), false },
        { "还书。", { "1|我还还书。" }, "还书", QString(), true },
        { "好，", {}, "好，", QStringLiteral("The length of all Chinese keywords must be more than one."), false },
    };
    // The rows cover case ("EAT" finds "Eat it."), blank trimming in the box, and the length rule.
    // That rule judges the whole text: "ab" fails, while "ab cd" passes and only finds nothing.
    // Chinese keywords match in any order. Trailing Chinese punctuation is dropped from a found
    // keyword ("还书。" becomes "还书"), but the box keeps it when the length check fails ("好，").
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // A category is chosen first so that the check on Combo2 proves that a search resets it to
        // the prompt entry.
        tool().Combo2.setListIndex(1);
        // A marker text, so that lookedUp can tell whether this search touched the dictionary.
        dictionary().Combo1.setText(QStringLiteral("untouched"));
        search(QString::fromUtf8(row.typed));
        EXPECT_EQ(listed(), row.rows);
        EXPECT_EQ(tool().Label2.Caption(), QString::number(row.rows.size()));
        EXPECT_EQ(tool().Combo1.Text(), QString::fromUtf8(row.box));
        EXPECT_EQ(tool().Text1.Text(), row.text);
        EXPECT_EQ(tool().Combo2.ListIndex(), 0);
        EXPECT_EQ(dictionary().Combo1.Text() != QLatin1String("untouched"), row.lookedUp);
        EXPECT_FALSE(tool().FenPeiTiao1.Visible());
    }
}

TEST_F(SentencesSingleTest, AChineseSearchComparesLettersWithoutCase)
{
    // Script1 is rewritten so that one sentence holds the upper-case letters "OK" among its
    // Chinese.
    writeDataFile(QStringLiteral("Spoken/Script1.zem"),
        { QStringLiteral("q.u4 ch.ang4 k.a3 l.a1 OK b.a0"), QStringLiteral("去唱卡拉OK吧。"),
            QStringLiteral("Let's go to karaoke."), QStringLiteral("w.o3 ch.i1"), QStringLiteral("我吃。"),
            QStringLiteral("I eat.") },
        QStringLiteral("SP"));
    open();
    // The Chinese through the input method, the letters by key.
    const struct {
        const char* chinese;
        const char* letters;
        const char* more;
    } typings[] = { { "卡拉", "ok", "" }, { "卡拉", "Ok ", "唱" } };
    for (const auto& t : typings) {
        SCOPED_TRACE(t.letters);
        QLineEdit* input = tool().Combo1.lineEdit();
        tool().Combo1.setFocus();
        input->selectAll();
        // Committing through an input method event feeds the line edit the way a Chinese input
        // method would, unlike key clicks.
        QInputMethodEvent chinese;
        chinese.setCommitString(QString::fromUtf8(t.chinese));
        QApplication::sendEvent(input, &chinese);
        QTest::keyClicks(input, QString::fromLatin1(t.letters));
        QInputMethodEvent more;
        more.setCommitString(QString::fromUtf8(t.more));
        QApplication::sendEvent(input, &more);
        QTest::mouseClick(&tool().Command3, Qt::LeftButton);
        EXPECT_EQ(listed(), QStringList { QStringLiteral("1|去唱卡拉OK吧。") });
    }
}

TEST_F(SentencesSingleTest, TheDesignTextTheApologyAndPunctuationAloneStartNoSearch)
{
    open();
    tool().Combo2.setListIndex(1);
    // None of these texts may change the chosen category, the three listed rows or the box. They
    // are the design text, the apology, digits and punctuation only, and blanks only.
    for (const char* typed : { "Search 搜索", "Sorry 对不起.", "!?123，。", "   " }) {
        SCOPED_TRACE(typed);
        search(QString::fromUtf8(typed));
        EXPECT_EQ(tool().Combo2.ListIndex(), 1);
        EXPECT_EQ(listed().size(), 3);
        EXPECT_EQ(tool().Combo1.Text(), QString::fromUtf8(typed));
    }
}

TEST_F(SentencesSingleTest, FoundKeywordsJoinTheHistoryOnceAndAHistoryItemSearchesAtOnce)
{
    open();
    search(QStringLiteral("eat"));
    // "xyz" finds nothing, and the repeated "eat" is already listed, so only two entries reach the
    // history.
    search(QStringLiteral("xyz"));
    search(QStringLiteral("我吃"));
    search(QStringLiteral("eat"));
    ASSERT_EQ(tool().Combo1.ListCount(), 2);
    EXPECT_EQ(tool().Combo1.List(0), QStringLiteral("eat"));
    EXPECT_EQ(tool().Combo1.List(1), QStringLiteral("我吃"));
    // Picking a history entry runs the search with no button click.
    tool().Combo1.setListIndex(1);
    EXPECT_EQ(listed(), QStringList { "1|我吃。" });
}

TEST_F(SentencesSingleTest, AClickedSentenceIsShownAndSpoken)
{
    open();
    // Nothing chosen and nothing found: a click does nothing.
    tool().ListView1.AddItems({ { "1", "1", "Hello!" } });
    clickRow(0);
    EXPECT_TRUE(tool().Text1.Text().isEmpty());
    EXPECT_FALSE(tool().SentenceShown);

    tool().Combo2.setListIndex(1);
    // With no row selected, the click leaves the category caption in Text1.
    tool().ListView1.SelectItem(-1);
    tool().ListView1_ItemClick(0);
    EXPECT_TRUE(tool().Text1.Text().startsWith(QStringLiteral("1)")));

    clickRow(2);
    EXPECT_TRUE(tool().SentenceShown);
    EXPECT_EQ(tool().Text1.Text(), QStringLiteral("早上好！\r\nGood morning!"));
    // Only the first syllable has played, because the fake player has not been told it finished.
    EXPECT_EQ(spokenFiles(), QStringList { QStringLiteral("Phonetic Symbols/Z/zao3.wav") });
    ASSERT_EQ(SyllableTokens.size(), 3);
    // The tokens are z.ao3, sh.ang0, h.ao3, and index 2 gives the second, so SyllableTokens counts
    // from 1.
    EXPECT_EQ(SyllableTokens(2), QStringLiteral("sh.ang0"));

    // A structure line is shown and spoken alike.
    player.clearCommands();
    clickRow(1);
    EXPECT_EQ(tool().Text1.Text(), QStringLiteral("你好，……！\r\n<<< 你好 + name"));
    EXPECT_EQ(spokenFiles(), QStringList { QStringLiteral("Phonetic Symbols/N/ni3.wav") });

    // A new category hides the sentence's syllables from the look-up.
    tool().Combo2.setListIndex(3);
    EXPECT_FALSE(tool().SentenceShown);
}

TEST_F(SentencesSingleTest, ASelectedCharacterShowsItsReadingInTheSentence)
{
    open();
    Zoom& zoom = Windows::Load<Zoom>();
    tool().Combo2.setListIndex(3);
    clickRow(0);
    ASSERT_EQ(tool().Text1.Text(), QStringLiteral("我还还书。\r\nI still return the book."));
    const struct {
        int start;
        const char* reading;
    } rows[] = { { 1, "hái" }, { 2, "huán" }, { 3, "shū" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reading);
        zoom.Hide();
        tool().Text1.setSelStart(row.start);
        tool().Text1.setSelLength(1);
        tool().Text1_MouseUp(vbLeftButton, 0, 10, 10);
        EXPECT_TRUE(zoom.Visible());
        EXPECT_EQ(zoom.Label1.Caption(), tool().Text1.SelText());
        EXPECT_EQ(zoom.Label2(1).Caption(), QString::fromUtf8(row.reading));
    }
    // After the loop the selection starts at 3.
    EXPECT_EQ(tool().SelectedCharIndex(3), 3);

    // A place past the sentence's syllables, or no row selected, shows nothing and fails nothing.
    SyllableTokens.clear();
    zoom.Hide();
    tool().Text1_MouseUp(vbLeftButton, 0, 10, 10);
    EXPECT_FALSE(zoom.Visible());
    tool().ListView1.SelectItem(-1);
    EXPECT_EQ(tool().SelectedCharIndex(3), 0);
    tool().Text1_MouseUp(vbLeftButton, 0, 10, 10);
    EXPECT_FALSE(zoom.Visible());
}

TEST_F(SentencesSingleTest, ACharacterWrittenAsASurrogatePairHasOneSyllable)
{
    // 𠮷 takes two UTF-16 units, so 野 starts at unit 2 yet reads the second syllable. Places
    // therefore count characters, not units.
    writeDataFile(QStringLiteral("Spoken/Script_4.zem"),
        { QStringLiteral("j.i2 y.e3 h.ao3"), QStringLiteral("𠮷野好。"), QStringLiteral("Lucky fields, good.") },
        QStringLiteral("SP"));
    open();
    Zoom& zoom = Windows::Load<Zoom>();
    tool().Combo2.setListIndex(4);
    clickRow(0);
    ASSERT_TRUE(tool().Text1.Text().startsWith(QStringLiteral("𠮷野好。")));
    const struct {
        int start;
        int length;
        const char* character;
        const char* reading;
    } rows[] = { { 0, 2, "𠮷", "jí" }, { 2, 1, "野", "yě" }, { 3, 1, "好", "hǎo" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.character);
        zoom.Hide();
        tool().Text1.setSelStart(row.start);
        tool().Text1.setSelLength(row.length);
        // A real mouse release on the viewport, so the handler is reached through Qt's event path
        // rather than called directly.
        QTest::mouseRelease(tool().Text1.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_TRUE(zoom.Visible());
        EXPECT_EQ(zoom.Label1.Caption(), QString::fromUtf8(row.character));
        EXPECT_EQ(zoom.Label2(1).Caption(), QString::fromUtf8(row.reading));
    }
}

TEST_F(SentencesSingleTest, EnterSearchesEscSelectsTheKeywordsAndAskUsWritesToTheMakers)
{
    QList<QUrl> opened;
    // The opened URLs are recorded and not passed on, and true reports success.
    Platform().openUrl = [&](const QUrl& url) {
        opened.append(url);
        return true;
    };
    open();
    tool().Show();
    tool().Combo1.setText(QStringLiteral("eat"));
    // Enter is sent as a press and a release to the line edit, the way a key reaches it, and it
    // must run the search: 4 rows and one history entry.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(tool().Combo1.lineEdit(), &press);
    QCoreApplication::sendEvent(tool().Combo1.lineEdit(), &release);
    EXPECT_EQ(tool().Label2.Caption(), QStringLiteral("4"));
    EXPECT_EQ(tool().Combo1.ListCount(), 1);

    // The text is deselected first so that the check proves Esc selects it.
    tool().Combo1.lineEdit()->deselect();
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(tool().Combo1.lineEdit(), &escape);
    EXPECT_EQ(tool().Combo1.lineEdit()->selectedText(), QStringLiteral("eat"));

    tool().Command1.click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
    // The mail goes to both recipients, joined by a semicolon in the URL path.
    EXPECT_EQ(opened[0].path(), QStringLiteral("sentences@example.org;support@example.org"));
}

TEST_F(SentencesSingleTest, TheFixedTextsShowWholeAboveTheList)
{
    open();
    for (const Label* label : { &tool().Label1, &tool().Label3, &tool().Label4, &tool().Label5 }) {
        EXPECT_TRUE(ShowsWholeText(*label))
            << label->objectName().toStdString() << " in " << label->font().family().toStdString();
        // Each fixed label must end at or above the top of the list.
        EXPECT_LE(label->Top() + label->Height(), tool().ListView1.Top()) << label->objectName().toStdString();
    }
}

TEST_F(SentencesSingleTest, AskUsWithNoMailProgramShowsTheAddressesInANotice)
{
    // Reports that no mail program could take the URL.
    Platform().openUrl = [](const QUrl&) { return false; };
    open();
    tool().Show();
    MsgBoxRecorder boxes;
    QTest::mouseClick(&tool().Command1, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text,
        QStringLiteral("No mail program could start a message to sentences@example.org;support@example.org. Copy the "
                       "address into your mail program, please."));
    EXPECT_EQ(boxes.boxes.at(0).style, int(vbInformation));
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Notice"));
    // The notice must not close the tool.
    EXPECT_TRUE(tool().Visible());
}

TEST_F(SentencesSingleTest, AClickOnARowKeepsTheSerialNumbersInView)
{
    QStringList lines;
    // 40 long English sentences, enough to need a vertical scroll bar and to tempt a horizontal
    // one.
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("w.o3 ch.i1") << QStringLiteral("我吃。")
              << QStringLiteral("I eat a bowl of rice with my good friends in the dining hall, number %1.").arg(i);
    writeDataFile(QStringLiteral("Spoken/Script_4.zem"), lines, QStringLiteral("SP"));
    SentencesSingle& s = open();
    s.show();
    s.Combo2.setListIndex(4);
    ASSERT_EQ(s.ListView1.ItemCount(), 40);
    // The list lays its rows out, and shows its scroll bar, from the event loop.
    s.ListView1.doItemsLayout();
    QCoreApplication::processEvents();

    int columns = 0;
    for (int c = 0; c < s.ListView1.columnCount(); ++c)
        columns += s.ListView1.isColumnHidden(c) ? 0 : s.ListView1.columnWidth(c);
    // The visible columns must fit inside the viewport, so that no horizontal scrolling is needed.
    EXPECT_LE(columns, s.ListView1.viewport()->width());

    QTreeWidgetItem* row = s.ListView1.topLevelItem(2);
    const QRect cell = s.ListView1.visualItemRect(row);
    // Near the list's right edge, on the sentence.
    QTest::mouseClick(
        s.ListView1.viewport(), Qt::LeftButton, {}, QPoint(s.ListView1.viewport()->width() - 5, cell.center().y()));
    EXPECT_EQ(s.ListView1.SelectedIndex(), 2);
    EXPECT_EQ(s.ListView1.horizontalScrollBar()->value(), 0);
}

TEST_F(SentencesSingleTest, TheStartOfAHistoryItemTypedIsSearchedAsTyped)
{
    open();
    search(QStringLiteral("eat it"));
    ASSERT_EQ(tool().Combo1.ListCount(), 1);
    tool().Combo1.setText(QString());
    // The window is made active and given focus, as key clicks are only typed into a focused
    // combo.
    QApplication::setActiveWindow(&tool());
    tool().Combo1.setFocus();
    ASSERT_TRUE(tool().Combo1.hasFocus());
    QTest::keyClicks(&tool().Combo1, QStringLiteral("eat"));
    // The typed start of "eat it" must not be completed into the history entry. The search then
    // lists all four "eat" rows, not only the three holding "it".
    EXPECT_EQ(tool().Combo1.Text(), QStringLiteral("eat"));
    QTest::mouseClick(&tool().Command3, Qt::LeftButton);
    EXPECT_EQ(listed(),
        (QStringList { QStringLiteral("1|Excuse me, how do I eat it?"), QStringLiteral("2|I eat."),
            QStringLiteral("3|Eat it."), QStringLiteral("4|beat it") }));
}
