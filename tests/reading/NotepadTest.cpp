// The translation panel keeps each lesson's translation in its own UTF-8 file with CR LF, written whole and only
// when the text changed: on the fifth minute after the first change and when the panel closes; a failed save warns
// and keeps the text.
#include "support/MsgBoxRecorder.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "platform/ui/Windows.h"
#include "reading/Notepad.h"

#include <QDir>
#include <QTest>

namespace
{

// Fixture for the translation panel. Each load sets the lesson first, and fire advances the
// one-minute timer.
class NotepadTest : public ProgramFixture
{
protected:
    // OpenLesson is set before loading; a later test shows the panel keeps the lesson it was
    // loaded for, even if OpenLesson changes afterwards.
    Notepad& load(qint16 lesson)
    {
        OpenLesson = lesson;
        return Windows::Load<Notepad>();
    }

    // With the 60000 ms interval each tick stands for one minute. A failed ASSERT here returns
    // only from this helper, and the message names the failing tick.
    static void fire(Notepad& n, int times)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(FireTimer(n.Timer1)) << "tick " << i + 1;
    }

    // What closing and opening the panel again shows.
    QString reopened(qint16 lesson)
    {
        // Closing saves a changed text, so reloading shows what the file now holds.
        Windows::Unload<Notepad>();
        return load(lesson).Text1.Text();
    }
};

// Mixes CR LF, tone-marked Latin and Chinese to exercise the UTF-8 round trip.
const QString Translation = QStringLiteral("Lǎoshī says 你好.\r\nNǚ'ér answers.");

} // namespace

TEST_F(NotepadTest, ANewLessonOpensEmptyAndWritesNothingUntilSomethingIsTyped)
{
    Notepad& n = load(12);
    EXPECT_EQ(n.Text1.Text(), QString());
    EXPECT_FALSE(n.Timer1.Enabled());
    // 60000 ms per tick, so the fifth tick is the fifth minute.
    EXPECT_EQ(n.Timer1.Interval(), 60000);
    Windows::Unload<Notepad>();
    // Nothing was typed, so closing writes no file at all.
    EXPECT_TRUE(allFiles().isEmpty());
}

TEST_F(NotepadTest, TypingAndClosingWritesTheTextOnceAsUtf8WithCrLf)
{
    Notepad& n = load(12);
    n.Show();
    n.Text1.setFocus();
    // Real keystrokes followed by an insertion at the caret; either one marks the text changed and
    // starts the timer.
    QTest::keyClicks(&n.Text1, QStringLiteral("Hello"));
    n.Text1.setSelText(QStringLiteral(" 老师 lǎoshī"));
    EXPECT_TRUE(n.Changed);
    EXPECT_TRUE(n.Timer1.Enabled());
    EXPECT_FALSE(exists(QStringLiteral("Translation_12.txt")));
    ASSERT_TRUE(Windows::Unload<Notepad>());
    // The whole text is written with one CR LF appended after it.
    EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), QStringLiteral("Hello 老师 lǎoshī\r\n").toUtf8());
}

TEST_F(NotepadTest, TheTextComesBackAsItWasTyped)
{
    const QString texts[] = {
        Translation,
        QStringLiteral("ends with a break\r\n"),
        QStringLiteral("\r\nstarts with one"),
        QStringLiteral("two\r\n\r\nparagraphs"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Each text goes in through setText, then comes back through a close and a fresh load.
        load(12).Text1.setText(text);
        EXPECT_EQ(reopened(12), text);
        Windows::Unload<Notepad>();
    }
    // The text ending with a break is written with two at its end.
    load(12).Text1.setText(QStringLiteral("abc\r\n"));
    Windows::Unload<Notepad>();
    EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), QByteArray("abc\r\n\r\n"));
}

TEST_F(NotepadTest, AnyFileOpensAndIsRewrittenOnlyWhenTheLearnerChangesTheText)
{
    // Whole lines are appended until the size reaches 5 MiB, so the file ends with CR LF.
    QByteArray big;
    while (big.size() < 5 * 1024 * 1024)
        big += QStringLiteral("第一课 Dì-yī kè: a line of the translation.\r\n").toUtf8();
    QByteArray binary;
    // 37 is odd, so each run of 256 bytes takes every byte value once; 4096 bytes make 16 such
    // runs.
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 37 % 256);
    // The text column, where not empty, is what the panel must show. The timer column says whether
    // loading that file starts the minute count; only the empty file leaves it off.
    const struct {
        const char* what;
        QByteArray bytes;
        QString text; // empty: not compared
        bool timer;
    } cases[] = {
        { "empty", QByteArray(), QString(), false },
        { "two lines", "line1\r\nline2\r\n", QStringLiteral("line1\r\nline2"), true },
        { "LF only", "line1\nline2", QStringLiteral("line1\r\nline2"), true },
        { "GBK", "\xC4\xE3\xBA\xC3\r\n", QStringLiteral("你好"), true },
        { "UTF-8 with a byte-order mark", "\xEF\xBB\xBF\xE4\xBD\xA0\xE5\xA5\xBD\r\n", QStringLiteral("你好"), true },
        { "binary", binary, QString(), true },
        { "5 MB", big, QString(), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(QStringLiteral("Translation_12.txt"), c.bytes);
        Notepad& n = load(12);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(n.Text1.Text(), c.text);
        }
        EXPECT_EQ(n.Timer1.Enabled(), c.timer);
        EXPECT_FALSE(n.Changed);
        if (c.timer) {
            // Five ticks reach the save point. Changed is false, so the timer simply stops and
            // nothing is written.
            fire(n, 5);
        }
        EXPECT_FALSE(n.Timer1.Enabled());
        ASSERT_TRUE(Windows::Unload<Notepad>());
        // The bytes must be unchanged in every case, so for example the LF-only file is not
        // rewritten with CR LF.
        EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), c.bytes);
    }
    // A change to the big file writes it whole.
    writeFile(QStringLiteral("Translation_12.txt"), big);
    Notepad& n = load(12);
    n.Text1.setSelStart(0);
    // Inserting at position 0 is a change, so the close writes everything. Because load drops the
    // final CR LF and save adds it back, the result is exactly "x" followed by the original bytes.
    n.Text1.setSelText(QStringLiteral("x"));
    ASSERT_TRUE(Windows::Unload<Notepad>());
    EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), "x" + big);
}

TEST_F(NotepadTest, TheSaveComesOnTheFifthMinuteCountedFromTheFirstChange)
{
    // Typing into an empty panel: the count starts with it.
    Notepad& n = load(12);
    n.Text1.setText(QStringLiteral("first"));
    // The change at minute 4 does not restart the count.
    fire(n, 4);
    n.Text1.setText(QStringLiteral("first and more"));
    EXPECT_FALSE(exists(QStringLiteral("Translation_12.txt")));
    fire(n, 1);
    EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), QByteArray("first and more\r\n"));
    EXPECT_FALSE(n.Timer1.Enabled());
    EXPECT_FALSE(n.Changed);
    // A successful save stops the timer, clears Changed and resets TickCount to 0.
    EXPECT_EQ(n.TickCount, 0);
    Windows::Unload<Notepad>();

    // A loaded text starts the count at load; typing later does not restart it.
    Notepad& again = load(12);
    // The file saved above is non-empty, so loading starts the count, and the change after two
    // ticks leaves it running.
    ASSERT_TRUE(again.Timer1.Enabled());
    fire(again, 2);
    again.Text1.setText(QStringLiteral("changed"));
    fire(again, 2);
    EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), QByteArray("first and more\r\n"));
    fire(again, 1);
    EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), QByteArray("changed\r\n"));
}

TEST_F(NotepadTest, EachLessonHasItsOwnFile)
{
    load(11).Text1.setText(QStringLiteral("eleven"));
    Windows::Unload<Notepad>();
    EXPECT_EQ(load(12).Text1.Text(), QString());
    // The panel loaded for lesson 12 is given text; reopened(11) closes it, which writes
    // Translation_12.txt before lesson 11 is loaded.
    load(12).Text1.setText(QStringLiteral("twelve"));
    EXPECT_EQ(reopened(11), QStringLiteral("eleven"));
    Windows::Unload<Notepad>();
    EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), QByteArray("twelve\r\n"));
}

TEST_F(NotepadTest, TheTextIsWrittenOnlyToTheFileOfTheLessonThePanelOpenedFor)
{
    Notepad& n = load(11);
    n.Text1.setText(QStringLiteral("eleven"));
    // Another lesson is open by the time of the save and of the close.
    OpenLesson = 12;
    fire(n, 5);
    EXPECT_EQ(readFile(QStringLiteral("Translation_11.txt")), QByteArray("eleven\r\n"));
    n.Text1.setText(QStringLiteral("eleven again"));
    ASSERT_TRUE(Windows::Unload<Notepad>());
    EXPECT_EQ(readFile(QStringLiteral("Translation_11.txt")), QByteArray("eleven again\r\n"));
    // Only lesson 11's file exists; nothing was written under lesson 12.
    EXPECT_EQ(allFiles(), QStringList { QStringLiteral("Translation_11.txt") });
}

TEST_F(NotepadTest, AFailedSaveWarnsAndKeepsTheText)
{
    writeFile(QStringLiteral("Translation_12.txt"), "old\r\n");
    const QString file = path(QStringLiteral("Translation_12.txt"));
    // Makes every write to this one path fail, so the save fails while reading still works.
    SetFileFault([file](const QString& at, FileAccess access) { return at == file && access == FileAccess::Write; });
    MsgBoxRecorder boxes;
    Notepad& n = load(12);
    n.Text1.setText(QStringLiteral("new 你好"));
    fire(n, 5);
    // One warning per failed save attempt.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(
        boxes.boxes.at(0).text, QStringLiteral("The file ") + AppFolder + "Translation_12.txt could not be saved!");
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.boxes.at(0).style, vbExclamation);
    // Changed stays true and the timer stays on, so the text is neither lost nor marked saved.
    EXPECT_TRUE(n.Changed);
    EXPECT_TRUE(n.Timer1.Enabled()) << "the next minutes try again";

    // Closing keeps the panel open with its text once; the old file is untouched.
    EXPECT_FALSE(Windows::Unload<Notepad>());
    EXPECT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(n.Text1.Text(), QStringLiteral("new 你好"));
    EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), QByteArray("old\r\n"));

    // Once the folder takes the file again, the next save writes it.
    SetFileFault({});
    // With the fault cleared, five more ticks are enough for the save to succeed.
    fire(n, 5);
    EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), QStringLiteral("new 你好\r\n").toUtf8());
    EXPECT_TRUE(Windows::Unload<Notepad>());
}

TEST_F(NotepadTest, ASaveFailingOnAFullDiskOrARefusedRenameKeepsTheOldFile)
{
    writeFile(QStringLiteral("Translation_12.txt"), "old\r\n");
    const QString file = path(QStringLiteral("Translation_12.txt"));
    for (const FileAccess fault : { FileAccess::Store, FileAccess::Replace }) {
        // Store and Replace fail at different steps of writing the file. Either way the old bytes
        // must survive.
        SetFileFault([file, fault](const QString& at, FileAccess access) { return at == file && access == fault; });
        MsgBoxRecorder boxes;
        Notepad& n = load(12);
        n.Text1.setText(QStringLiteral("new 你好"));
        fire(n, 5);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
        EXPECT_TRUE(n.Changed);
        EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), QByteArray("old\r\n"));
        // No other file starting with the same name, hidden ones included, may be left behind
        // after the failure.
        EXPECT_EQ(QDir(AppFolder).entryList({ QStringLiteral("Translation_12.txt*") }, QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("Translation_12.txt") });
        // The fault is cleared before closing, so the close can succeed.
        SetFileFault({});
        n.Text1.setText(QStringLiteral("old"));
        EXPECT_TRUE(Windows::Unload<Notepad>());
    }
}

TEST_F(NotepadTest, ADamagedFileOpensAsTextAndIsLeftAsItWasUntilChanged)
{
    QByteArray huge;
    // 100000 numbered lines, each ending in CR LF.
    for (int i = 0; i < 100000; ++i)
        huge += "Line " + QByteArray::number(i) + " \xE4\xBD\xA0\xE5\xA5\xBD\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        { "cut short in a character", "ni3 hao3\r\n\xE4\xBD" },
        { "binary", QByteArray("\x00\x01\xFF\xFE\r\n\x80\r\x00", 9) },
        { "huge", huge },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeFile(QStringLiteral("Translation_12.txt"), row.bytes);
        MsgBoxRecorder boxes;
        Notepad& n = load(12);
        // However damaged, the file loads as some non-empty text. It counts as unchanged, so
        // closing neither warns nor rewrites it.
        EXPECT_FALSE(n.Text1.Text().isEmpty());
        EXPECT_FALSE(n.Changed);
        EXPECT_TRUE(Windows::Unload<Notepad>());
        EXPECT_TRUE(boxes.boxes.isEmpty());
        EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), row.bytes);
    }
}

TEST_F(NotepadTest, AfterTheWarningASecondCloseLetsThePanelGo)
{
    const QString file = path(QStringLiteral("Translation_12.txt"));
    // Every access to this path fails, reads included.
    SetFileFault([file](const QString& at, FileAccess) { return at == file; });
    MsgBoxRecorder boxes;
    load(12).Text1.setText(QStringLiteral("text"));
    // The first close fails to save, warns and is refused; the second close goes, and the text is
    // dropped without any file being written.
    EXPECT_FALSE(Windows::Unload<Notepad>());
    EXPECT_TRUE(Windows::Unload<Notepad>());
    EXPECT_EQ(boxes.boxes.size(), 2);
    EXPECT_FALSE(exists(QStringLiteral("Translation_12.txt")));
}
