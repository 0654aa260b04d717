// The surname table lists its 189 rows in table order, sorts by the header clicked with one order flipping at every
// click, and speaks the row clicked: one syllable's recording, or two syllables through the queue.
#include "ToolFixture.h"

#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "platform/ui/Clock.h"
#include "tools/Surname.h"

#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QTest>

class SurnameTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        // Creates one recording under the program folder.
        // WithoutTheRecordingsANoticeFollowsTheOpening removes this same file and then sees Timer1
        // on and a notice. With the file present, the tool opens with Timer1 off and no notice.
        writeFile(QStringLiteral("Phonetic Symbols/Z/za1.wav"), QByteArray("RIFF"));
    }

    Surname& open()
    {
        // Opens the tool through the tools menu's Command3, then clears the shared player's log so
        // that each test sees only the commands the tool itself sends.
        tools().Command3.click();
        player.clearCommands();
        // Dereferences the loaded window on the rule that the click above has just loaded it.
        return *Windows::Loaded<Surname>();
    }

    // The row showing a surname, or -1.
    static int rowOf(const Surname& s, const QString& surname)
    {
        // Scans column 1, the surname, from the top in the order now displayed. After a sort it
        // therefore gives the row where the surname sits at that moment.
        for (int r = 0; r < s.ListView1.ItemCount(); ++r)
            if (s.ListView1.ItemText(r, 1) == surname)
                return r;
        return -1;
    }

    static QStringList column(const Surname& s, int c)
    {
        // Collects one column's texts in display order, so the sort tests can compare positions
        // with indexOf, and the counts can run over every row.
        QStringList out;
        for (int r = 0; r < s.ListView1.ItemCount(); ++r)
            out.append(s.ListView1.ItemText(r, c));
        return out;
    }
};

TEST_F(SurnameTest, ListsTheRowsInTableOrder)
{
    Surname& s = open();
    EXPECT_EQ(CurrentTask, ActivitySurnames);
    EXPECT_EQ(s.SurnameCount, 189);
    EXPECT_TRUE(s.SurnameTable.isEmpty());
    ASSERT_EQ(s.ListView1.ItemCount(), 189);
    ASSERT_EQ(s.ListView1.columnCount(), 4);
    EXPECT_EQ(s.ListView1.headerItem()->text(0), QStringLiteral("Index"));
    EXPECT_EQ(s.ListView1.headerItem()->text(1), QStringLiteral("Surname 姓"));
    EXPECT_EQ(s.ListView1.headerItem()->text(2), QStringLiteral("Pinyin 拼音"));
    EXPECT_EQ(s.ListView1.headerItem()->text(3), QStringLiteral("Celebrity 名人"));
    // Column widths are stated in twips and compared after TwipsToPixels, so the expected pixels
    // follow that conversion rather than a fixed number.
    EXPECT_EQ(s.ListView1.columnWidth(0), TwipsToPixels(910));
    EXPECT_EQ(s.ListView1.columnWidth(3), TwipsToPixels(2665));

    // Index texts are right-aligned to three characters with spaces: row 0 shows "  1", row 9
    // shows " 10" and row 99 shows "100".
    EXPECT_EQ(s.ListView1.ItemText(0, 0), QStringLiteral("  1"));
    EXPECT_EQ(s.ListView1.ItemText(0, 1), QStringLiteral("赵"));
    EXPECT_EQ(s.ListView1.ItemText(0, 2), QStringLiteral("zhào"));
    EXPECT_EQ(s.ListView1.ItemText(9, 0), QStringLiteral(" 10"));
    EXPECT_EQ(s.ListView1.ItemText(99, 0), QStringLiteral("100"));
    EXPECT_EQ(s.ListView1.ItemText(20, 1), QStringLiteral("吕"));
    EXPECT_EQ(s.ListView1.ItemText(20, 2), QStringLiteral("lǚ"));
    EXPECT_EQ(s.ListView1.ItemText(179, 1), QStringLiteral("司马"));
    EXPECT_EQ(s.ListView1.ItemText(179, 2), QStringLiteral("sī mǎ"));
    EXPECT_EQ(s.ListView1.ItemText(188, 0), QStringLiteral("189"));
    EXPECT_EQ(s.ListView1.ItemText(188, 1), QStringLiteral("司徒"));
    // SurnameKeys counts from 1, so key 1 belongs to row 0 and key 180 to row 179, 司马. A
    // two-character surname keeps one tone-numbered syllable per character, split by a space.
    EXPECT_EQ(s.SurnameKeys(1), QStringLiteral("zhao4"));
    EXPECT_EQ(s.SurnameKeys(180), QStringLiteral("si1 ma3"));

    // Bearers are given for many rows, and each names people, not a title.
    int withBearers = 0;
    // Counts the rows whose column 3 is not empty; at least 100 of the 189 rows must name someone.
    for (const QString& bearers : column(s, 3))
        withBearers += !bearers.isEmpty();
    EXPECT_GE(withBearers, 100);
    EXPECT_EQ(s.ListView1.ItemText(183, 3), QStringLiteral("诸葛亮"));

    // Timer1 stays off because the recording written in SetUp is present. Opening sends nothing to
    // the shared player after open() cleared its log.
    EXPECT_FALSE(s.Timer1.Enabled());
    EXPECT_TRUE(player.commands(shared()).isEmpty());
}

TEST_F(SurnameTest, IndexTextsSortAsNumbers)
{
    const struct {
        int n;
        const char* text;
    } cases[] = { { 1, "  1" }, { 9, "  9" }, { 10, " 10" }, { 99, " 99" }, { 100, "100" }, { 189, "189" } };
    for (const auto& c : cases)
        EXPECT_EQ(Surname::IndexText(c.n), QString::fromLatin1(c.text)) << c.n;
    EXPECT_LT(Surname::IndexText(9), Surname::IndexText(10));
    EXPECT_LT(Surname::IndexText(99), Surname::IndexText(100));
}

TEST_F(SurnameTest, EveryHeaderClickFlipsTheOneOrder)
{
    Surname& s = open();
    QHeaderView* header = s.ListView1.header();
    const auto clickHeader = [&](int column) {
        // Clicks 5 pixels into the section from its left edge, at half the header's height. The
        // click lands on that column and goes through the header's own click handling, not a
        // direct call.
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    // The window is shown so that the header sections have positions the clicks can hit.
    s.show();

    // The list starts ascending, so the first click on Index sorts descending.
    clickHeader(0);
    EXPECT_EQ(s.ListView1.ItemText(0, 0), QStringLiteral("189"));
    EXPECT_EQ(s.ListView1.ItemText(188, 0), QStringLiteral("  1"));

    // The next click, on another column, sorts it ascending: accents and case aside.
    clickHeader(2);
    // This ascending order ignores tone marks: bāo comes before bèi and ōu before pān, as the bare
    // letters would sort.
    const QStringList pinyin = column(s, 2);
    EXPECT_EQ(pinyin.first(), QStringLiteral("bái"));
    EXPECT_EQ(pinyin.last(), QStringLiteral("zuǒ"));
    EXPECT_LT(pinyin.indexOf(QStringLiteral("bāo")), pinyin.indexOf(QStringLiteral("bèi")));
    EXPECT_LT(pinyin.indexOf(QStringLiteral("ōu")), pinyin.indexOf(QStringLiteral("pān")));

    // A second click on the same column flips it to descending, which puts zuǒ first.
    clickHeader(2);
    EXPECT_EQ(s.ListView1.ItemText(0, 2), QStringLiteral("zuǒ"));
    // Index was last sorted descending. This click still sorts it ascending, which shows that a
    // single order flag is shared by all columns and flips on every click.
    clickHeader(0);
    EXPECT_EQ(s.ListView1.ItemText(0, 0), QStringLiteral("  1"));
    EXPECT_EQ(s.ListView1.ItemText(188, 0), QStringLiteral("189"));
}

TEST_F(SurnameTest, AOneCharacterSurnameSpeaksItsRecording)
{
    Surname& s = open();
    const struct {
        const char* surname;
        const char* file;
        const char* tone;
        const char* shown;
    } cases[] = {
        { "赵", "Phonetic Symbols\\Z\\zhao4.wav", "4", "zhào" },
        { "欧", "Phonetic Symbols\\O\\ou1.wav", "1", "ōu" },
        { "吕", "Phonetic Symbols\\L\\lv3.wav", "3", "lǚ" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surname);
        // Clearing before each click means the three records expected below belong to this one
        // click alone.
        player.clearCommands();
        const int row = rowOf(s, QString::fromUtf8(c.surname));
        ASSERT_GE(row, 0);
        s.ListView1_ItemClick(row);
        const QList<MMCommandRecord> records = player.commands(shared());
        // Exactly three commands: the second opens the recording under AppFolder, and the third
        // goes out with notify off while SoundCallbackCode stays 0.
        ASSERT_EQ(records.size(), 3);
        EXPECT_EQ(records[1].command, QStringLiteral("Open"));
        EXPECT_EQ(records[1].fileName, AppFolder + QString::fromUtf8(c.file));
        EXPECT_FALSE(records[2].notify);
        EXPECT_EQ(SoundCallbackCode, 0);
        EXPECT_EQ(PlayingTone, QString::fromLatin1(c.tone));
        EXPECT_EQ(s.Label1.Caption(), QString::fromUtf8(c.surname));
        EXPECT_EQ(s.Label3.Caption(), QString::fromUtf8(c.shown));
    }
}

TEST_F(SurnameTest, ATwoCharacterSurnameIsQueuedSyllableBySyllable)
{
    Surname& s = open();
    s.ListView1_ItemClick(rowOf(s, QStringLiteral("司马")));
    // A two-syllable surname fills the queue with 2 entries, and the player opens the first
    // syllable, si1.wav, straight away.
    ASSERT_EQ(PlayQueueCount, 2);
    EXPECT_EQ(player.commands(shared())[1].fileName, AppFolder + QStringLiteral("Phonetic Symbols/S/si1.wav"));
    // Ending the current recording makes the queue play the next one. The last command becomes
    // Play, and the shared control's file is now ma3.wav.
    ASSERT_TRUE(player.finish(shared()));
    EXPECT_EQ(player.commands(shared()).last().command, QStringLiteral("Play"));
    EXPECT_EQ(shared()->FileName(), AppFolder + QStringLiteral("Phonetic Symbols/M/ma3.wav"));
    EXPECT_EQ(s.Label1.Caption(), QStringLiteral("司马"));
    EXPECT_EQ(s.Label3.Caption(), QStringLiteral("sī mǎ"));
}

TEST_F(SurnameTest, ARowClickedAfterSortingSpeaksItsOwnSurname)
{
    Surname& s = open();
    // Calling the column-click handler directly sorts Index descending, so row 0 now holds 189,
    // 司徒.
    s.ListView1_ColumnClick(0);
    ASSERT_EQ(s.ListView1.ItemText(0, 1), QStringLiteral("司徒"));
    // Row 0 must speak what it shows now, 司徒, starting with si1, and not 赵, which held row 0
    // before the sort.
    s.ListView1_ItemClick(0);
    EXPECT_EQ(PlayQueueCount, 2);
    EXPECT_EQ(shared()->FileName(), AppFolder + QStringLiteral("Phonetic Symbols/S/si1.wav"));
    EXPECT_EQ(s.Label1.Caption(), QStringLiteral("司徒"));

    // No row, nothing happens.
    player.clearCommands();
    s.ListView1_ItemClick(-1);
    EXPECT_TRUE(player.commands(shared()).isEmpty());
}

TEST_F(SurnameTest, AClickOnARowSpeaksThroughTheListsWiring)
{
    Surname& s = open();
    s.show();
    // topLevelItem(1) is row 1 in table order, 钱. A real mouse click on its centre must reach the
    // click handler and open qian2.wav.
    const QRect rect = s.ListView1.visualItemRect(s.ListView1.topLevelItem(1));
    QTest::mouseClick(s.ListView1.viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(shared()->FileName(), AppFolder + QStringLiteral("Phonetic Symbols\\Q\\qian2.wav"));
    EXPECT_EQ(s.Label1.Caption(), QStringLiteral("钱"));
}

TEST_F(SurnameTest, WithoutTheRecordingsANoticeFollowsTheOpening)
{
    // Removing the one recording that SetUp wrote leaves the tool without enough sound files when
    // it opens.
    QFile::remove(path(QStringLiteral("Phonetic Symbols/Z/za1.wav")));
    // The fake clock and the box recorder exist before opening, so the tool's timer and its
    // message box go through them.
    FakeClock clock;
    MsgBoxRecorder boxes;
    Surname& s = open();
    ASSERT_TRUE(s.Timer1.Enabled());
    // The notice waits 800 ms of fake time: nothing at 799 ms, and exactly one box after one more
    // millisecond.
    clock.Advance(799);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    clock.Advance(1);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Fail to find enough sound file."));
    EXPECT_EQ(boxes.boxes[0].style, vbInformation);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Notice"));
    // Timer1 turns itself off after the notice, so the box appears once only.
    EXPECT_FALSE(s.Timer1.Enabled());
    // The window stays usable.
    s.ListView1_ItemClick(0);
    EXPECT_EQ(s.Label1.Caption(), QStringLiteral("赵"));
}

TEST_F(SurnameTest, ClosingStopsTheSurnameItSpeaksButNoOtherSound)
{
    Surname& s = open();
    // 司马 starts playing and leaves two entries in the queue, which the close below must clear.
    s.ListView1_ItemClick(rowOf(s, QStringLiteral("司马")));
    ASSERT_TRUE(player.isPlaying(shared()));
    ASSERT_EQ(PlayQueueCount, 2);
    player.clearCommands();
    // Command1 unloads the tool. It sends the shared player exactly one Close, stops it and
    // empties the queue.
    s.Command1.click();
    EXPECT_EQ(Windows::Loaded<Surname>(), nullptr);
    EXPECT_EQ(CurrentTask, ActivityToolClosed);
    EXPECT_EQ(player.commandNames(shared()), QStringList { QStringLiteral("Close") });
    EXPECT_FALSE(player.isPlaying(shared()));
    EXPECT_EQ(PlayQueueCount, 0);

    // A sound started since by another window plays on.
    Surname& again = open();
    again.ListView1_ItemClick(0);
    // After a new window speaks row 0, QueueSyllables starts a sound that this window did not
    // start. Closing must then send no command and leave that sound playing.
    QueueSyllables(QStringLiteral("ni3 hao3"));
    player.clearCommands();
    again.Command1.click();
    EXPECT_TRUE(player.commands(shared()).isEmpty());
    EXPECT_TRUE(player.isPlaying(shared()));
}

TEST_F(SurnameTest, TheNamesAreWrittenLargeEnoughToRead)
{
    // The bound works out as 12 × 96 / 72 = 16 pixels; the font may be larger, but not smaller.
    Surname& s = open();
    // Twelve points at the designed 96 dots an inch.
    EXPECT_GE(QFontInfo(s.ListView1.font()).pixelSize(), 16);
}
