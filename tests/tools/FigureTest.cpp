// The numbers tool writes a number one cell a reading code and speaks the codes in turn with the cell spoken in red;
// typed cardinals and telephone numbers are remembered in two lists that survive a restart.
#include "ToolFixture.h"

#include "support/CourseTables.h"
#include "support/MsgBoxKeys.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "platform/base/Journal.h"
#include "tools/Figure.h"

#include <QApplication>
#include <QDir>
#include <QTest>

// Fixture that opens the numbers tool on top of ToolFixture and reads its cells, lists and
// highlighted cell through static helpers that look the loaded window up again on each call.
class FigureTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        // The Numbers folder exists before each test so list files can be written there; two tests
        // remove it or block writes into it on purpose.
        QDir().mkpath(path(QStringLiteral("Numbers")));
    }

    // Opens the tool through Command1 of the tools window and drops the player commands recorded
    // so far, so each test sees only what happens after opening.
    Figure& open()
    {
        tools().Command1.click();
        player.clearCommands();
        return *Windows::Loaded<Figure>();
    }

    static Figure& figure() { return *Windows::Loaded<Figure>(); }

    // Joins the captions of cells 1 to CellCount; cell 0 is left out, and the Indices checks below
    // show it stays loaded when there are no cells.
    static QString cellTexts()
    {
        QString out;
        for (int i = 1; i <= figure().CellCount; ++i)
            out += figure().Label5(i).Caption();
        return out;
    }

    static QStringList items(const ComboBox& box)
    {
        QStringList out;
        for (int i = 0; i < box.ListCount(); ++i)
            out.append(box.List(i));
        return out;
    }

    // The cell in red, 0 when none.
    static int redCell()
    {
        // A second red cell fails the test, but the scan goes on and returns the later index.
        int red = 0;
        for (int i = 1; i <= figure().CellCount; ++i) {
            if (figure().Label5(i).ForeColor() == 0xFF) {
                EXPECT_EQ(red, 0) << "two red cells";
                red = i;
            }
        }
        return red;
    }

    // Sets the cardinal box text directly and presses Command2(0), the button that speaks it.
    void speakCardinal(const QString& text)
    {
        figure().Combo2.setText(text);
        figure().Command2(0).click();
    }
};

TEST_F(FigureTest, OpeningReadsTheListsAndSpeaksNothing)
{
    // The cardinal file has CRLF line ends; the telephone file has bare LF, an empty middle line
    // and no final line end, and that empty line is expected as an item of its own.
    writeFile(QStringLiteral("Numbers/cardinal.txt"), "12.5\r\n-3\r\n");
    writeFile(QStringLiteral("Numbers/telephone.txt"), "0755-12\n\n86-0100-5550100");
    Figure& f = open();
    EXPECT_EQ(items(f.Combo2), (QStringList { QStringLiteral("12.5"), QStringLiteral("-3") }));
    EXPECT_EQ(
        items(f.Combo12), (QStringList { QStringLiteral("0755-12"), QString(), QStringLiteral("86-0100-5550100") }));
    // Both the ordinal and percentage boxes hold 1 to 100, so index 0 shows "1" and index 99 shows
    // "100".
    EXPECT_EQ(f.Combo3.ListCount(), 100);
    EXPECT_EQ(f.Combo6.ListCount(), 100);
    EXPECT_EQ(f.Combo3.Text(), QStringLiteral("1"));
    EXPECT_EQ(f.Combo6.List(99), QStringLiteral("100"));
    EXPECT_TRUE(f.Combo2.Text().isEmpty());
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_EQ(f.CellCount, 0);
    EXPECT_EQ(CurrentTask, ActivityNumbers);
    EXPECT_TRUE(player.commandNames(shared()).isEmpty());
}

TEST_F(FigureTest, ACardinalIsShownAndSpokenCodeByCode)
{
    Figure& f = open();
    // 12345678.9 gives 17 codes, more than the 15 that one row holds, so the cells are split over
    // two rows.
    speakCardinal(QStringLiteral("12345678.9"));
    EXPECT_EQ(f.ShownCode, QStringLiteral("1qlb3s4w5q6b7s8d9"));
    ASSERT_EQ(f.CellCount, 17);
    EXPECT_EQ(cellTexts(), QStringLiteral("一千两百三十四万五千六百七十八点九"));
    // Two rows: 8 cells, then 9 cells 506 twips lower, each row centred on 465-twip steps.
    const int frameLeft = f.Shape1.Left();
    const int frameWidth = f.Shape1.Width();
    EXPECT_EQ(f.Label5(1).Left(), frameLeft + (frameWidth - 465 * 8) / 2);
    EXPECT_EQ(f.Label5(1).Top(), 4395);
    EXPECT_EQ(f.Label5(8).Left(), f.Label5(1).Left() + 7 * 465);
    EXPECT_EQ(f.Label5(8).Top(), 4395);
    // The second row holds one more cell than the first, so it starts about half a cell further
    // left.
    EXPECT_EQ(f.Label5(9).Left(), frameLeft + (frameWidth - 465 * 9) / 2);
    EXPECT_EQ(f.Label5(9).Top(), 4395 + 506);
    EXPECT_EQ(f.Label5(17).Left(), f.Label5(9).Left() + 8 * 465);
    EXPECT_EQ(f.Label5(17).Top(), 4395 + 506);
    for (int i = 1; i <= 17; ++i)
        EXPECT_TRUE(f.Label5(i).Visible()) << i;

    // The codes are played one by one from Numbers/<letter>.wav; while code i plays, cell i is the
    // red one, and player.finish ends that sound so that the next code is played.
    const QString codes = f.ShownCode;
    for (int i = 1; i <= codes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(
            shared()->FileName(), AppFolder + QStringLiteral("Numbers/") + codes.at(i - 1) + QStringLiteral(".wav"));
        EXPECT_EQ(SoundCallbackCode, 16);
        EXPECT_EQ(redCell(), i);
        ASSERT_TRUE(player.finish(shared()));
    }
    // After the last code no cell stays red, the number has joined the cardinal list, and
    // ListChanged[1] records that this list changed.
    EXPECT_EQ(redCell(), 0);
    EXPECT_FALSE(player.isPlaying(shared()));
    EXPECT_EQ(items(f.Combo2), QStringList { QStringLiteral("12345678.9") });
    EXPECT_TRUE(f.ListChanged[1]);
}

TEST_F(FigureTest, FifteenCodesStandInOneCentredRow)
{
    Figure& f = open();
    speakCardinal(QStringLiteral("12345678"));
    ASSERT_EQ(f.CellCount, 15);
    // Fifteen codes fit one row: the row is centred as a block of 15 cells, and each cell starts
    // where the one before it ends.
    EXPECT_EQ(f.Label5(1).Left(), f.Shape1.Left() + (f.Shape1.Width() - 465 * 15) / 2);
    for (int i = 2; i <= 15; ++i) {
        EXPECT_EQ(f.Label5(i).Left(), f.Label5(i - 1).Left() + f.Label5(i - 1).Width()) << i;
        EXPECT_EQ(f.Label5(i).Top(), 4395) << i;
    }
}

TEST_F(FigureTest, SixteenCodesTakeTwoRows)
{
    Figure& f = open();
    // The minus sign adds a leading f, giving 16 codes split 8 and 8, so both rows start at the
    // same Left.
    speakCardinal(QStringLiteral("-12345678"));
    ASSERT_EQ(f.CellCount, 16);
    EXPECT_EQ(f.Label5(1).Left(), f.Shape1.Left() + (f.Shape1.Width() - 465 * 8) / 2);
    EXPECT_EQ(f.Label5(8).Top(), 4395);
    EXPECT_EQ(f.Label5(9).Left(), f.Label5(1).Left());
    EXPECT_EQ(f.Label5(9).Top(), 4395 + 506);
    EXPECT_EQ(f.Label5(16).Top(), 4395 + 506);
}

// Typed with real key clicks instead of setText; the code keeps every digit after the point,
// including the leading zero.
TEST_F(FigureTest, ASmallDecimalTypedKeepsItsFifteenDigits)
{
    Figure& f = open();
    f.Combo2.setFocus();
    QTest::keyClicks(&f.Combo2, QStringLiteral("0.0123456789012345"));
    QTest::mouseClick(&f.Command2(0), Qt::LeftButton);
    EXPECT_EQ(f.ShownCode, QStringLiteral("0d0123456789012345"));
    EXPECT_EQ(cellTexts(), QStringLiteral("零点零一二三四五六七八九零一二三四五"));
}

TEST_F(FigureTest, TheSameNumberAgainKeepsItsCellsAndItsOneListEntry)
{
    Figure& f = open();
    speakCardinal(QStringLiteral("15"));
    // Cell 1's address is kept to show that speaking the same number again reuses the cells
    // instead of loading new ones.
    Label* first = &f.Label5(1);
    ASSERT_TRUE(player.finish(shared()));
    // After the first code finishes the second cell is red; speaking 15 again starts over at cell
    // 1 with s.wav and adds no second list entry.
    EXPECT_EQ(redCell(), 2);
    speakCardinal(QStringLiteral("15"));
    EXPECT_EQ(&f.Label5(1), first);
    EXPECT_EQ(redCell(), 1);
    EXPECT_EQ(shared()->FileName(), AppFolder + QStringLiteral("Numbers/s.wav"));
    EXPECT_EQ(items(f.Combo2), QStringList { QStringLiteral("15") });

    // Another number unloads the cells of the last one and loads its own.
    speakCardinal(QStringLiteral("116"));
    // Five cells for 一百一十六 plus cell 0.
    EXPECT_EQ(f.Label5.Indices(), (QList<int> { 0, 1, 2, 3, 4, 5 })); // 一百一十六
    speakCardinal(QStringLiteral("16"));
    EXPECT_EQ(cellTexts(), QStringLiteral("十六"));
    // Going back to two codes unloads cells 3 to 5; each new number is added at the end of the
    // list in the order it was spoken.
    EXPECT_EQ(f.Label5.Indices(), (QList<int> { 0, 1, 2 }));
    EXPECT_EQ(items(f.Combo2), (QStringList { QStringLiteral("15"), QStringLiteral("116"), QStringLiteral("16") }));
}

TEST_F(FigureTest, ARefusedCardinalIsReportedAndChangesNothing)
{
    Figure& f = open();
    speakCardinal(QStringLiteral("15"));
    player.clearCommands();
    const struct {
        const char* text;
        const char* message;
    } rows[] = {
        { "nan", "It's not a number!" },
        { "inf", "It's not a number!" },
        { "  ", "It's not a number!" },
        { "twelve", "It's not a number!" },
        { "10000000000001", "The number is too large! Please input a smaller number." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // A new recorder for each row, so each refusal must raise exactly one warning box.
        MsgBoxRecorder boxes;
        speakCardinal(QString::fromLatin1(row.text));
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, QLatin1String(row.message));
        EXPECT_EQ(boxes.boxes[0].style, vbExclamation);
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Warning"));
        // After a refusal the box text is emptied, while the list, the shown code s5 and the
        // player keep the state left by speaking 15.
        EXPECT_TRUE(f.Combo2.Text().isEmpty());
    }
    EXPECT_EQ(items(f.Combo2), QStringList { QStringLiteral("15") });
    EXPECT_EQ(f.ShownCode, QStringLiteral("s5"));
    EXPECT_TRUE(player.commandNames(shared()).isEmpty());
}

TEST_F(FigureTest, ATelephoneNumberReadsItsOnesApartAndIsKeptAtClosing)
{
    writeFile(QStringLiteral("Numbers/telephone.txt"), "1\r\n");
    Figure& f = open();
    f.Combo12.setText(QStringLiteral("13800"));
    f.Command2(6).click();
    // In telephone readings the one is coded a and shown as 一, here and in 0755-12 in the code
    // table.
    EXPECT_EQ(f.ShownCode, QStringLiteral("a3800"));
    EXPECT_EQ(cellTexts(), QStringLiteral("一三八零零"));
    EXPECT_EQ(shared()->FileName(), AppFolder + QStringLiteral("Numbers/a.wav"));

    // No digits: the cells go, nothing more is spoken, and the text is still remembered.
    player.clearCommands();
    // Text with no digits gives no code: the cells are unloaded down to cell 0 and no Play command
    // is sent, not even after the player is told to finish.
    f.Combo12.setText(QStringLiteral("--"));
    f.Command2(6).click();
    EXPECT_EQ(f.CellCount, 0);
    EXPECT_EQ(f.Label5.Indices(), QList<int> { 0 });
    EXPECT_TRUE(f.ShownCode.isEmpty());
    EXPECT_TRUE(player.commandNames(shared()).filter(QStringLiteral("Play")).isEmpty());
    player.finish(shared());
    EXPECT_TRUE(player.commandNames(shared()).filter(QStringLiteral("Play")).isEmpty());

    // Command1 closes the tool and saves the lists: the telephone file gets both new entries with
    // CRLF ends, and the untouched cardinal list, which had no file, leaves none.
    f.Command1.click();
    EXPECT_EQ(readFile(QStringLiteral("Numbers/telephone.txt")), QByteArray("1\r\n13800\r\n--\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("Numbers/cardinal.txt")), QByteArray());
    EXPECT_FALSE(exists(QStringLiteral("Numbers/cardinal.txt")));
}

TEST_F(FigureTest, ChoosingAnOrdinalOrAPercentageSpeaksIt100msLater)
{
    Figure& f = open();
    // Index 11 is 12. Choosing starts Timer1, and the reading happens only when the 100 ms timer
    // fires, after which the timer is disabled.
    f.Combo3.setListIndex(11);
    EXPECT_EQ(f.Timer1.Interval(), 100);
    ASSERT_TRUE(FireTimer(f.Timer1));
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(cellTexts(), QStringLiteral("第十二"));
    // Label6 shows the English for ordinals that have one; index 23, the number 24, has none, so
    // the label is emptied.
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("the twelth"));
    f.Combo3.setListIndex(23);
    ASSERT_TRUE(FireTimer(f.Timer1));
    EXPECT_TRUE(f.Label6.Caption().isEmpty());

    // Percentage index 99 is 100, spoken through Timer2; the English label is cleared for
    // percentages.
    f.Combo6.setListIndex(99);
    ASSERT_TRUE(FireTimer(f.Timer2));
    EXPECT_EQ(cellTexts(), QStringLiteral("百分之百"));
    EXPECT_TRUE(f.Label6.Caption().isEmpty());

    // Choosing from a history list speaks the entry chosen.
    f.Combo2.AddItem(QStringLiteral("-0.5"));
    f.Combo2.setListIndex(0);
    ASSERT_TRUE(FireTimer(f.Timer3));
    EXPECT_EQ(cellTexts(), QStringLiteral("负零点五"));
    f.Combo12.AddItem(QStringLiteral("110"));
    f.Combo12.setListIndex(0);
    ASSERT_TRUE(FireTimer(f.Timer4));
    EXPECT_EQ(f.ShownCode, QStringLiteral("aa0"));
}

TEST_F(FigureTest, ClearAsksFirstAndResetsTheList)
{
    writeFile(QStringLiteral("Numbers/cardinal.txt"), "1\r\n2\r\n");
    writeFile(QStringLiteral("Numbers/telephone.txt"), "3\r\n");
    Figure& f = open();
    {
        // Answering No to both clear questions leaves both lists as they were; only the first
        // question's text and style are checked.
        MsgBoxRecorder boxes(vbNo);
        f.Command3(0).click();
        f.Command3(5).click();
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Do you really want to clear these numbers?"));
        EXPECT_EQ(boxes.boxes[0].style, vbYesNo + vbQuestion + vbDefaultButton2);
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Attention"));
    }
    EXPECT_EQ(f.Combo2.ListCount(), 2);
    EXPECT_EQ(items(f.Combo12), QStringList { QStringLiteral("3") });
    {
        // With Yes the cardinal list is emptied and its file removed, while clearing the telephone
        // list resets it to the two entries 1 and 86-0100-5550100 and writes them to the file at
        // once.
        MsgBoxRecorder boxes(vbYes);
        f.Command3(0).click();
        f.Command3(5).click();
    }
    EXPECT_EQ(f.Combo2.ListCount(), 0);
    EXPECT_FALSE(exists(QStringLiteral("Numbers/cardinal.txt")));
    EXPECT_EQ(items(f.Combo12), (QStringList { QStringLiteral("1"), QStringLiteral("86-0100-5550100") }));
    EXPECT_EQ(readFile(QStringLiteral("Numbers/telephone.txt")), QByteArray("1\r\n86-0100-5550100\r\n"));
}

TEST_F(FigureTest, AListEmptiedAfterAnEntryDoesNotComeBackAsAnEmptyItem)
{
    Figure& f = open();
    speakCardinal(QStringLiteral("7"));
    {
        MsgBoxRecorder boxes(vbYes);
        f.Command3(0).click();
    }
    // Closing with the emptied list removes the file instead of writing an empty one, so reopening
    // finds no items.
    f.Command1.click();
    EXPECT_FALSE(exists(QStringLiteral("Numbers/cardinal.txt")));
    EXPECT_EQ(open().Combo2.ListCount(), 0);
}

TEST_F(FigureTest, ClosingWithoutANewEntryLeavesTheFilesAsTheyWere)
{
    writeFile(QStringLiteral("Numbers/cardinal.txt"), "1\n2");
    writeFile(QStringLiteral("Numbers/telephone.txt"), "3\r\n");
    Figure& f = open();
    // Speaking numbers that are already in the lists adds no entry, so closing rewrites neither
    // file: they keep their LF ends and missing final line end, and the journal holds only the
    // window changes of closing.
    speakCardinal(QStringLiteral("2"));
    f.Combo12.setText(QStringLiteral("3"));
    f.Command2(6).click();
    StartJournal();
    f.Command1.click();
    StopJournal();
    EXPECT_EQ(readFile(QStringLiteral("Numbers/cardinal.txt")), QByteArray("1\n2"));
    EXPECT_EQ(readFile(QStringLiteral("Numbers/telephone.txt")), QByteArray("3\r\n"));
    EXPECT_EQ(JournalEntries(),
        (QStringList { QStringLiteral("Hide Dictionary"), QStringLiteral("Show Begin"), QStringLiteral("Show Begin4"),
            QStringLiteral("Unload Figure") }));
}

TEST_F(FigureTest, TheListsSurviveARestart)
{
    Figure& f = open();
    speakCardinal(QStringLiteral("-3"));
    speakCardinal(QStringLiteral("12.5"));
    f.Combo12.setText(QStringLiteral("0755-12"));
    f.Command2(6).click();
    // Text left in the box but never spoken is not saved.
    f.Combo2.setText(QStringLiteral("8"));
    // Closed by the window manager: the lists are saved all the same.
    f.close();
    EXPECT_EQ(Windows::Loaded<Figure>(), nullptr);

    Figure& again = open();
    EXPECT_EQ(items(again.Combo2), (QStringList { QStringLiteral("-3"), QStringLiteral("12.5") }));
    EXPECT_EQ(items(again.Combo12), QStringList { QStringLiteral("0755-12") });
    EXPECT_EQ(again.CellCount, 0);
    // A fresh open starts with ListChanged false even though the lists were read from files.
    EXPECT_FALSE(again.ListChanged[1]);
}

TEST_F(FigureTest, AListThatCannotBeWrittenIsNamedInAWarning)
{
    // The folder is a file: neither list can be written there.
    QDir(path(QStringLiteral("Numbers"))).removeRecursively();
    writeFile(QStringLiteral("Numbers"), "not a folder");
    Figure& f = open();
    EXPECT_EQ(f.Combo2.ListCount(), 0);
    speakCardinal(QStringLiteral("1"));
    f.Combo12.setText(QStringLiteral("2"));
    f.Command2(6).click();
    MsgBoxRecorder boxes;
    f.Command1.click();
    // One warning for each list, cardinal first; the window still unloads, and the file in the way
    // keeps its bytes.
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].text,
        QStringLiteral("The file ") + AppFolder + QStringLiteral("Numbers/cardinal.txt could not be saved!"));
    EXPECT_EQ(boxes.boxes[0].style, vbExclamation);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(boxes.boxes[1].text.contains(QStringLiteral("telephone.txt")));
    EXPECT_EQ(Windows::Loaded<Figure>(), nullptr);
    EXPECT_EQ(readFile(QStringLiteral("Numbers")), QByteArray("not a folder"));
}

TEST_F(FigureTest, AClickOnACellLooksItsCharacterUpInTheDictionary)
{
    // The dictionary gets entries for 二, 十 and the whole number 二十.
    AddVocabulary(QStringLiteral("二"), QStringLiteral("two"), QStringLiteral(".er4"));
    AddVocabulary(QStringLiteral("十"), QStringLiteral("ten"), QStringLiteral("sh.i2"));
    AddVocabulary(QStringLiteral("二十"), QStringLiteral("twenty"), QStringLiteral(".er4 sh.i2"));
    Figure& f = open();
    speakCardinal(QStringLiteral("20"));
    ASSERT_EQ(cellTexts(), QStringLiteral("二十"));
    f.Label5(2).Click();
    // The test expects a click on a cell to show that cell's character twice in the dictionary,
    // followed by 二十.
    EXPECT_EQ(dictionaryShows(), (QStringList { QStringLiteral("十"), QStringLiteral("十"), QStringLiteral("二十") }));
    f.Label5(1).Click();
    EXPECT_EQ(dictionaryShows(), (QStringList { QStringLiteral("二"), QStringLiteral("二"), QStringLiteral("二十") }));
}

TEST_F(FigureTest, AReadOnlyListFolderWarnsAndKeepsTheFilesAsTheyWere)
{
    writeFile(QStringLiteral("Numbers/cardinal.txt"), "1\r\n");
    writeFile(QStringLiteral("Numbers/telephone.txt"), "2\r\n");
    // Every write under /Numbers/ fails while reads still work, so opening loads both lists as
    // usual.
    SetFileFault([](const QString& path, FileAccess access) {
        return access == FileAccess::Write && path.contains(QStringLiteral("/Numbers/"));
    });
    Figure& f = open();
    EXPECT_EQ(items(f.Combo2), QStringList { QStringLiteral("1") });
    speakCardinal(QStringLiteral("3"));
    {
        MsgBoxRecorder boxes(vbYes);
        // Clearing the telephone list asks first and then warns about the failed write; the list
        // in the window is reset anyway.
        f.Command3(5).click();
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_EQ(boxes.boxes[1].text,
            QStringLiteral("The file ") + AppFolder + QStringLiteral("Numbers/telephone.txt could not be saved!"));
        // Cleared in the window all the same.
        EXPECT_EQ(items(f.Combo12), (QStringList { QStringLiteral("1"), QStringLiteral("86-0100-5550100") }));
    }
    {
        MsgBoxRecorder boxes(vbYes);
        // Clearing the cardinals fails to write as well; speaking 4 and closing fails a third
        // time, the window still unloads and both files keep their bytes.
        f.Command3(0).click();
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_TRUE(boxes.boxes[1].text.contains(QStringLiteral("cardinal.txt could not be saved!")));
        speakCardinal(QStringLiteral("4"));
        f.Command1.click();
        ASSERT_EQ(boxes.boxes.size(), 3);
        EXPECT_TRUE(boxes.boxes[2].text.contains(QStringLiteral("cardinal.txt could not be saved!")));
    }
    EXPECT_EQ(Windows::Loaded<Figure>(), nullptr);
    EXPECT_EQ(readFile(QStringLiteral("Numbers/cardinal.txt")), QByteArray("1\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("Numbers/telephone.txt")), QByteArray("2\r\n"));
}

TEST_F(FigureTest, DamagedListsOpenAsTheirLinesAndAreLeftAsTheyWere)
{
    // A repeatable byte pattern, the same on every run.
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 256);
    QByteArray huge;
    // 200000 CRLF-ended lines of numbers.
    for (int i = 0; i < 200000; ++i)
        huge += QByteArray::number(i * 37) + "\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        int items; // -1: any number
    } rows[] = {
        { "cut short in a character", "12\r\n3\xE4\xBD", 2 },
        { "binary", QByteArray("\x00\x01\xFF\xFE\r\n\x80\r", 8), 2 },
        { "noise", noise, -1 },
        { "huge", huge, 200000 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeFile(QStringLiteral("Numbers/cardinal.txt"), row.bytes);
        writeFile(QStringLiteral("Numbers/telephone.txt"), row.bytes);
        MsgBoxRecorder boxes;
        Figure& f = open();
        if (row.items >= 0) {
            EXPECT_EQ(f.Combo2.ListCount(), row.items);
            EXPECT_EQ(f.Combo12.ListCount(), row.items);
        }
        // Both boxes read the same bytes and must give the same items; unloading without changes
        // shows no box and leaves both files byte for byte as written.
        EXPECT_EQ(items(f.Combo2), items(f.Combo12));
        EXPECT_TRUE(Windows::Unload<Figure>());
        EXPECT_TRUE(boxes.boxes.isEmpty());
        EXPECT_EQ(readFile(QStringLiteral("Numbers/cardinal.txt")), row.bytes);
        EXPECT_EQ(readFile(QStringLiteral("Numbers/telephone.txt")), row.bytes);
    }
}

TEST_F(FigureTest, ANumberTypedAsTheStartOfAListEntryIsSpokenAsTyped)
{
    writeFile(QStringLiteral("Numbers/cardinal.txt"), "250\r\n");
    writeFile(QStringLiteral("Numbers/telephone.txt"), "13800\r\n");
    Figure& f = open();
    struct {
        ComboBox& box;
        CommandButton& speak;
        const char* typed;
        const char* cells;
    } const cases[] = {
        { f.Combo2, f.Command2(0), "25", "二十五" },
        { f.Combo12, f.Command2(6), "138", "一三八" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The box is emptied and the window activated so the key clicks reach the focused box; the
        // typed text 25 is the start of the list entry 250, and the test expects it to stay as
        // typed and be spoken that way.
        c.box.setText(QString());
        QApplication::setActiveWindow(&f);
        c.box.setFocus();
        ASSERT_TRUE(c.box.hasFocus());
        QTest::keyClicks(&c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box.Text(), QString::fromLatin1(c.typed));
        QTest::mouseClick(&c.speak, Qt::LeftButton);
        EXPECT_EQ(cellTexts(), QString::fromUtf8(c.cells));
        EXPECT_TRUE(items(c.box).contains(QString::fromLatin1(c.typed)));
    }
}

TEST_F(FigureTest, TheKeyThatAnswersABoxEndsThere)
{
    struct Case {
        const char* box;
        Qt::Key key;
        int entries; // in the cardinal list afterwards
    } const cases[] = {
        { "warning, Esc", Qt::Key_Escape, 1 },
        { "warning, Enter", Qt::Key_Return, 1 },
        { "clear, Esc (No)", Qt::Key_Escape, 1 },
        { "clear, Enter (No, the default)", Qt::Key_Return, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Figure& f = open();
        // Real key presses need an active window, so the test waits up to 2000 ms for it.
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 2000));
        speakCardinal(QStringLiteral("15"));
        // MsgBoxKeys answers the next box with this key, and settle lets that key press be
        // handled.
        MsgBoxKeys keys(c.key);
        if (QByteArray(c.box).startsWith("warning")) {
            f.Combo2.setText(QStringLiteral("twelve"));
            QTest::mouseClick(&f.Command2(0), Qt::LeftButton);
        } else {
            QTest::mouseClick(&f.Command3(0), Qt::LeftButton);
        }
        MsgBoxKeys::settle();
        // Only one box may appear: the key that answers it must not go on to press a button in the
        // tool, which stays loaded with 15 as its one cardinal entry.
        ASSERT_EQ(keys.boxes.size(), 1);
        ASSERT_TRUE(Windows::IsLoaded<Figure>());
        EXPECT_EQ(f.Combo2.ListCount(), c.entries);
        ASSERT_TRUE(Windows::Unload(&f));
    }
}
