// The progress is read from "Study.zem" without creating it, moves on one task at a time
// and is written atomically; a failed write warns and keeps the progress in memory.
#include "core/ui/Progress.h"
#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "support/MsgBoxRecorder.h"
#include "support/ProgramFixture.h"

#include <QFile>
#include <QStringList>
#include <vector>

namespace
{

// Lesson, then task, each as 16 bits with the low byte first. For example record(12, 3) gives 0C
// 00 03 00, and record(-2, 3) gives FE FF 03 00.
QByteArray record(qint16 lesson, qint16 task)
{
    const char bytes[4]
        = { char(lesson & 0xFF), char((lesson >> 8) & 0xFF), char(task & 0xFF), char((task >> 8) & 0xFF) };
    return QByteArray(bytes, 4);
}

// Uses writeFile, readFile, path and allFiles from ProgramFixture.
class ProgressTest : public ProgramFixture
{
};

} // namespace

TEST_F(ProgressTest, ReadingAppliesTheDefaults)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qint16 lesson;
        qint16 task;
    };
    // An empty file gives (1, 1). Two bytes give the lesson with task 0, and a third byte alone
    // gives the task. A lesson of 0 becomes 1, and the task then becomes 1 only if it was also 0.
    // Lesson 141 is taken as it is, and bytes after the first four are ignored.
    const std::vector<Case> cases = {
        { "empty file", QByteArray(), 1, 1 },
        { "two bytes", QByteArray::fromHex("0C00"), 12, 0 },
        { "three bytes", QByteArray::fromHex("0C0005"), 12, 5 },
        { "(0, 0)", record(0, 0), 1, 1 },
        { "(0, 5)", record(0, 5), 1, 5 },
        { "(3, 0)", record(3, 0), 3, 0 },
        { "(12, 3)", record(12, 3), 12, 3 },
        { "(141, 1)", record(141, 1), 141, 1 },
        { "longer file", record(40, 6) + QByteArray::fromHex("FFFF0102"), 40, 6 },
        { "(140, 7)", record(140, 7), 140, 7 },
        { "(1, 0)", record(1, 0), 1, 0 },
    };
    for (const Case& c : cases) {
        writeFile("Study.zem", c.bytes);
        // Both values start at 99, so each case shows that ReadProgress sets both, even for an
        // empty file.
        ProgressLesson = 99;
        ProgressTask = 99;
        ReadProgress();
        EXPECT_EQ(ProgressLesson, c.lesson) << c.name;
        EXPECT_EQ(ProgressTask, c.task) << c.name;
        EXPECT_EQ(readFile("Study.zem"), c.bytes) << c.name << ": reading changed the file";
    }
}

TEST_F(ProgressTest, ARecordNamingNoLessonOrTaskWarnsOnceAndStartsAtTheFirstTask)
{
    // A lesson that is negative or above 141, or a task that is negative or above 7, falls back to
    // (1, 1) with a single warning.
    const QByteArray tail = QByteArray::fromHex("0102");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "all bits set", QByteArray::fromHex("FFFFFFFF") },
        { "negative lesson", record(-2, 3) },
        { "lesson past the end", record(142, 1) },
        { "largest lesson", record(32767, 1) },
        { "task past the last", record(3, 8) },
        { "negative task", record(3, -1) },
        { "no lesson, negative task", record(0, -1) },
        { "finished course, task past the last", record(141, 8) },
        { "longer file", record(-32768, 32767) + tail },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("Study.zem", c.bytes);
        MsgBoxRecorder boxes;
        ReadProgress();
        EXPECT_EQ(ProgressLesson, 1);
        EXPECT_EQ(ProgressTask, 1);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, "The file " + path("Study.zem") + " is corrupted!");
        EXPECT_EQ(boxes.boxes.at(0).style, vbExclamation);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
        EXPECT_EQ(readFile("Study.zem"), c.bytes) << "reading changed the file";

        // The first task passed writes the record, keeping the bytes after it.
        AdvanceProgress();
        // Only the first four bytes are rewritten, to record(1, 2). Any bytes after them, as in
        // the longer file, are kept.
        EXPECT_EQ(readFile("Study.zem").toHex(), (record(1, 2) + c.bytes.mid(4)).toHex());
        // Advancing after a corrupt read adds no second warning.
        EXPECT_EQ(boxes.boxes.size(), 1);
    }
}

TEST_F(ProgressTest, NoFileReadsAsTheFirstTaskAndCreatesNothing)
{
    ReadProgress();
    EXPECT_EQ(ProgressLesson, 1);
    EXPECT_EQ(ProgressTask, 1);
    EXPECT_TRUE(allFiles().isEmpty());
}

// The task goes up by one until 7, then the lesson goes up by one with task 1. A one-byte file
// (lesson 5, task 0) becomes a full four-byte record. Lesson 300 moves on to 301, even though
// reading a file with that lesson would warn.
TEST_F(ProgressTest, AdvancingWritesTheRecord)
{
    struct Case {
        QByteArray before; // file contents, empty for no file
        qint16 lesson;
        qint16 task;
        qint16 lessonAfter;
        qint16 taskAfter;
        QByteArray after;
    };
    const QByteArray tail = QByteArray::fromHex("AABBCC");
    const std::vector<Case> cases = {
        { record(12, 3), 12, 3, 12, 4, QByteArray::fromHex("0C000400") },
        // Task 6 leads to the questions of the same lesson, task 7 to the next lesson.
        { record(12, 6), 12, 6, 12, 7, QByteArray::fromHex("0C000700") },
        { record(12, 7), 12, 7, 13, 1, QByteArray::fromHex("0D000100") },
        { record(1, 1) + tail, 1, 1, 1, 2, record(1, 2) + tail },
        { QByteArray(), 1, 1, 1, 2, record(1, 2) },
        { QByteArray::fromHex("05"), 5, 0, 5, 1, record(5, 1) },
        { record(139, 7), 139, 7, 140, 1, record(140, 1) },
        { record(300, 7), 300, 7, 301, 1, record(301, 1) },
    };
    for (const Case& c : cases) {
        // The file is removed first, so cases with empty contents start with no file at all rather
        // than an empty one.
        QFile::remove(path("Study.zem"));
        if (!c.before.isEmpty())
            writeFile("Study.zem", c.before);
        ProgressLesson = c.lesson;
        ProgressTask = c.task;
        AdvanceProgress();
        EXPECT_EQ(ProgressLesson, c.lessonAfter) << c.before.toHex().toStdString();
        EXPECT_EQ(ProgressTask, c.taskAfter) << c.before.toHex().toStdString();
        EXPECT_EQ(readFile("Study.zem").toHex(), c.after.toHex());
        EXPECT_EQ(allFiles(), QStringList { "Study.zem" }) << "no temporary file is left behind";
    }
}

// The box appears while the file still holds record(140, 7). The record(141, 1) is then written,
// and the refresh sees both the new file and the new progress.
TEST_F(ProgressTest, TheLastLessonCongratulatesBeforeWritingAndRefreshesAfter)
{
    writeFile("Study.zem", record(140, 7));
    ProgressLesson = 140;
    ProgressTask = 7;

    QStringList order;
    MsgBoxRecorder recorder;
    // The responder records each box itself and notes the file's contents at that moment, which
    // gives the order checked below.
    SetMsgBoxResponder([&](const QString& text, int style, const QString& title) {
        recorder.boxes.append({ text, style, title });
        order.append("box, file " + readFile("Study.zem").toHex());
        return int(vbOK);
    });
    SetLessonRowsRefresher(linkOwner(), [&] {
        order.append("refresh, file " + readFile("Study.zem").toHex() + ", progress " + QString::number(ProgressLesson)
            + "," + QString::number(ProgressTask));
    });

    AdvanceProgress();

    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].text, "Congratulations! You have finished studying all the 140 lessons.");
    EXPECT_EQ(recorder.boxes[0].style, 64);
    EXPECT_EQ(recorder.boxes[0].title, "Notice");
    EXPECT_EQ(order, (QStringList { "box, file 8c000700", "refresh, file 8d000100, progress 141,1" }));
    EXPECT_EQ(ProgressLesson, 141);
    EXPECT_EQ(ProgressTask, 1);
}

TEST_F(ProgressTest, OnlyLessonOneHundredFortyCongratulates)
{
    // Any box here fails the test.
    for (qint16 lesson : { qint16(139), qint16(141) }) {
        ProgressLesson = lesson;
        ProgressTask = 7;
        AdvanceProgress();
        // Lessons 139 and 141 move on silently to the next lesson at task 1.
        EXPECT_EQ(ProgressLesson, lesson + 1);
        EXPECT_EQ(ProgressTask, 1);
    }
}

// The refresher runs after each advance while it is registered. Registering an empty function
// stops it. The task still moves from 3 to 4 to 5.
TEST_F(ProgressTest, TheRowsAreRefreshedOnlyWhileAChooserIsRegistered)
{
    int refreshes = 0;
    SetLessonRowsRefresher(linkOwner(), [&] { ++refreshes; });
    ProgressLesson = 2;
    ProgressTask = 3;
    AdvanceProgress();
    EXPECT_EQ(refreshes, 1);

    SetLessonRowsRefresher(linkOwner(), {});
    AdvanceProgress();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(ProgressTask, 5);
}

// Nothing can be read or written here, so reading gives (1, 1). Advancing still moves the task to
// 2 in memory and still refreshes the rows. The blocking file stays as it was.
TEST_F(ProgressTest, AFailedWriteWarnsAndKeepsTheProgress)
{
    // The program folder lies below an ordinary file, so nothing can be written there.
    writeFile("blocker", "x");
    AppFolder = path("blocker/");
    ReadProgress();
    EXPECT_EQ(ProgressLesson, 1);
    EXPECT_EQ(ProgressTask, 1);

    int refreshes = 0;
    SetLessonRowsRefresher(linkOwner(), [&] { ++refreshes; });
    MsgBoxRecorder recorder;
    AdvanceProgress();

    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].text, "The file " + path("blocker/Study.zem") + " could not be saved!");
    EXPECT_EQ(recorder.boxes[0].style, 48);
    EXPECT_EQ(recorder.boxes[0].title, "Warning");
    EXPECT_EQ(ProgressLesson, 1);
    EXPECT_EQ(ProgressTask, 2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(readFile("blocker"), "x");
}

TEST_F(ProgressTest, AFailedSaveLeavesTheOldFileWholeAndWarns)
{
    writeFile("Study.zem", record(4, 2));
    ProgressLesson = 4;
    ProgressTask = 2;
    // The writes fail as they do for a read-only file, then for a read-only folder, a full disk and a refused
    // rename.
    const QString file = path("Study.zem");
    const QString folder = m_dir.path() + '/';
    // Each rule fails one kind of access. After each failure the file still holds record(4, 2) and
    // no other file remains, while the task in memory goes to 3, 4, 5 and 6. Once the fault is
    // cleared, the next advance writes record(4, 7).
    const std::vector<FileFaultRule> faults = {
        [file](const QString& at, FileAccess access) { return at == file && access == FileAccess::Write; },
        [folder](const QString& at, FileAccess access) { return at.startsWith(folder) && access == FileAccess::Write; },
        [file](const QString& at, FileAccess access) { return at == file && access == FileAccess::Store; },
        [file](const QString& at, FileAccess access) { return at == file && access == FileAccess::Replace; },
    };
    // The task expected in memory, which goes up by one for each failed save.
    qint16 task = 2;
    for (const FileFaultRule& fault : faults) {
        SetFileFault(fault);
        MsgBoxRecorder recorder;
        AdvanceProgress();
        ASSERT_EQ(recorder.boxes.size(), 1);
        EXPECT_EQ(recorder.boxes[0].title, "Warning");
        EXPECT_TRUE(recorder.boxes[0].text.contains("Study.zem"));
        EXPECT_EQ(ProgressTask, ++task);
        EXPECT_EQ(readFile("Study.zem"), record(4, 2));
        EXPECT_EQ(allFiles(), QStringList { "Study.zem" });
    }
    // An empty rule removes the fault, so the next write succeeds.
    SetFileFault({});
    AdvanceProgress();
    EXPECT_EQ(readFile("Study.zem"), record(4, 7));
}

TEST_F(ProgressTest, ATaskCountsOnlyOnTheFrontier)
{
    struct Case {
        qint16 openLesson, currentTask, progressLesson, progressTask;
        bool frontier;
    };
    // In these cases the answer is true exactly when the open lesson equals the progress lesson
    // and the current task equals the progress task. This holds for task 0 too. Lesson 140 does
    // not match progress lesson 141.
    const std::vector<Case> cases = {
        { 12, 3, 12, 3, true },
        { 12, 4, 12, 3, false },
        { 11, 3, 12, 3, false },
        { 12, 0, 12, 0, true },
        { 12, 10, 12, 3, false },
        { 140, 1, 141, 1, false },
    };
    for (const Case& c : cases) {
        OpenLesson = c.openLesson;
        CurrentTask = c.currentTask;
        ProgressLesson = c.progressLesson;
        ProgressTask = c.progressTask;
        EXPECT_EQ(FrontierTask(), c.frontier) << c.openLesson << ' ' << c.currentTask;
    }
}
