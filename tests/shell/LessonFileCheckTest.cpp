// The lesson-file check tests 680 course files through the path resolver and reports the lessons with missing ones,
// one paragraph per family of files, in the exact words of its "Report" box.
#include "support/ShellFixture.h"

#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "platform/ui/Windows.h"
#include "shell/Setting.h"

#include <QDir>
#include <QFile>

class LessonFileCheckTest : public ShellFixture
{
protected:
    // Every file the check looks for, as empty files.
    void makeCompleteCourse() const
    {
        // Each of the 140 lessons gets three script files. Lessons 1 to 80 also get a .wav in
        // their own sound folder. Lessons 81 to 140 get a fourth script file, an .mp3 named by the
        // lesson number and a picture. That makes 140 × 3 + 80 + 60 × 3 = 680 files, the count the
        // progress bar must reach in the last test.
        for (int n = 1; n <= 140; ++n) {
            const QString script = QStringLiteral("Lessons/Script/Lesson_%1/").arg(n);
            for (const char* name : { "lifr.zem", "icwp.zem", "ogae.zem" })
                writeFile(script + QLatin1String(name), {});
            // This split at 80 matches the ranges the empty-folder report lists: 1-80 for the .wav
            // paragraph and 81-140 for the .mp3, yeap.zem and 1.jpg paragraphs.
            if (n <= 80) {
                writeFile(QStringLiteral("Lessons/Sound/Lesson_%1/1.wav").arg(n), {});
            } else {
                writeFile(script + QStringLiteral("yeap.zem"), {});
                writeFile(QStringLiteral("Lessons/Sound/%1.mp3").arg(n), {});
                writeFile(QStringLiteral("Lessons/Picture/Lesson_%1/1.jpg").arg(n), {});
            }
        }
    }

    // A failed ASSERT here returns only from this helper, so the calling test goes on and reports
    // the mismatch in the check's text as well.
    void remove(const QString& relative) const { ASSERT_TRUE(QFile::remove(path(relative))); }

    // Runs the check and returns the text of its box.
    static QString check()
    {
        // The box the check shows is read from this recorder. It must be created before the click
        // so it sees that box.
        MsgBoxRecorder boxes;
        Windows::Load<Setting>().Command2.click();
        // With any count other than one, the test is failed and an empty string is returned, so
        // the caller's text comparison fails too instead of reading past the list.
        if (boxes.boxes.size() != 1) {
            ADD_FAILURE() << boxes.boxes.size() << " boxes";
            return {};
        }
        // Style and title are checked once here, so each caller compares only the report text.
        EXPECT_EQ(boxes.boxes.at(0).style, 64);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Report"));
        return boxes.boxes.at(0).text;
    }
};

// With all 680 files present the report is the single complete line. The listing before and after
// proves the check neither creates nor deletes a file.
TEST_F(LessonFileCheckTest, CompleteCourse)
{
    makeCompleteCourse();
    const QStringList before = allFiles();
    EXPECT_EQ(check(), QStringLiteral("Files for lessons are basically complete."));
    EXPECT_EQ(allFiles(), before);
}

TEST_F(LessonFileCheckTest, ReportsEachFamilyOfMissingFiles)
{
    // Each case holds the files to remove, the ProgressLesson the check runs with, and the exact
    // text. Each paragraph ends in two CR-LF pairs. Several lessons of one family share a
    // paragraph, joined by ", ".
    struct Case {
        QStringList missing;
        qint16 progressLesson;
        const char* report;
    };
    const Case cases[] = {
        { { QStringLiteral("Lessons/Script/Lesson_5/lifr.zem") }, 1, "Lesson 5 miss file lifr.zem\r\n\r\n" },
        { { QStringLiteral("Lessons/Script/Lesson_3/icwp.zem"), QStringLiteral("Lessons/Script/Lesson_17/icwp.zem") },
            1, "Lesson 3, 17 miss file icwp.zem\r\n\r\n" },
        // A question file beyond lesson 70 is reported only to a learner who has reached lesson 70.
        { { QStringLiteral("Lessons/Script/Lesson_100/ogae.zem") }, 69, "Files for lessons are basically complete." },
        { { QStringLiteral("Lessons/Script/Lesson_100/ogae.zem") }, 70, "Lesson 100 miss file ogae.zem\r\n\r\n" },
        { { QStringLiteral("Lessons/Script/Lesson_70/ogae.zem") }, 1, "Lesson 70 miss file ogae.zem\r\n\r\n" },
        { { QStringLiteral("Lessons/Script/Lesson_120/yeap.zem") }, 1, "Lesson 120 miss file yeap.zem\r\n\r\n" },
        // The recordings of both kinds of lessons give two paragraphs with the same words.
        { { QStringLiteral("Lessons/Sound/Lesson_2/1.wav"), QStringLiteral("Lessons/Sound/85.mp3") }, 1,
            "Lesson 2 have no sound files for text.\r\n\r\nLesson 85 have no sound files for text.\r\n\r\n" },
        { { QStringLiteral("Lessons/Picture/Lesson_81/1.jpg"), QStringLiteral("Lessons/Picture/Lesson_140/1.jpg") }, 1,
            "Lesson 81, 140 miss file 1.jpg\r\n\r\n" },
        // Paragraphs come in the order of the steps, whatever order the files were removed in.
        { { QStringLiteral("Lessons/Picture/Lesson_90/1.jpg"), QStringLiteral("Lessons/Script/Lesson_1/lifr.zem") }, 1,
            "Lesson 1 miss file lifr.zem\r\n\r\nLesson 90 miss file 1.jpg\r\n\r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        // Rebuilding the course rewrites the files the previous case removed, so each case starts
        // from all 680.
        makeCompleteCourse();
        for (const QString& file : c.missing)
            remove(file);
        // The ogae.zem step reads this value (69 against 70 in the cases above), so it is set
        // before every check.
        ProgressLesson = c.progressLesson;
        EXPECT_EQ(check(), QString::fromLatin1(c.report));
        // Unloading lets the next case click a newly loaded panel.
        Windows::Unload<Setting>();
    }
}

// A whole script folder gone is reported file by file in step order. ogae.zem of lesson 90 appears
// only once ProgressLesson reaches 70. The second check reuses the same course and panel.
TEST_F(LessonFileCheckTest, MissingLessonFolderCountsAsMissingFiles)
{
    makeCompleteCourse();
    ASSERT_TRUE(QDir(path(QStringLiteral("Lessons/Script/Lesson_90"))).removeRecursively());
    ProgressLesson = 1;
    EXPECT_EQ(check(),
        QStringLiteral("Lesson 90 miss file lifr.zem\r\n\r\nLesson 90 miss file icwp.zem\r\n\r\n"
                       "Lesson 90 miss file yeap.zem\r\n\r\n"));
    ProgressLesson = 70;
    EXPECT_EQ(check(),
        QStringLiteral("Lesson 90 miss file lifr.zem\r\n\r\nLesson 90 miss file icwp.zem\r\n\r\n"
                       "Lesson 90 miss file ogae.zem\r\n\r\nLesson 90 miss file yeap.zem\r\n\r\n"));
}

// No file exists at all. With ProgressLesson at 3, the ogae.zem paragraph lists only lessons 1-70.
// The check creates nothing, so the folder stays empty.
TEST_F(LessonFileCheckTest, EmptyProgramFolderListsEveryLessonOfEveryStep)
{
    ProgressLesson = 3;
    // Builds a lesson list such as range(1, 3) = "1, 2, 3", the form the report uses inside one
    // paragraph.
    auto range = [](int first, int last) {
        QStringList numbers;
        for (int n = first; n <= last; ++n)
            numbers.append(QString::number(n));
        return numbers.join(QStringLiteral(", "));
    };
    const QString expected = QStringLiteral("Lesson ") + range(1, 140) + QStringLiteral(" miss file lifr.zem\r\n\r\n")
        + QStringLiteral("Lesson ") + range(1, 140) + QStringLiteral(" miss file icwp.zem\r\n\r\n")
        + QStringLiteral("Lesson ") + range(1, 70) + QStringLiteral(" miss file ogae.zem\r\n\r\n")
        + QStringLiteral("Lesson ") + range(81, 140) + QStringLiteral(" miss file yeap.zem\r\n\r\n")
        + QStringLiteral("Lesson ") + range(1, 80) + QStringLiteral(" have no sound files for text.\r\n\r\n")
        + QStringLiteral("Lesson ") + range(81, 140) + QStringLiteral(" have no sound files for text.\r\n\r\n")
        + QStringLiteral("Lesson ") + range(81, 140) + QStringLiteral(" miss file 1.jpg\r\n\r\n");
    EXPECT_EQ(check(), expected);
    EXPECT_TRUE(allFiles().isEmpty());
}

TEST_F(LessonFileCheckTest, FilesAreFoundThroughThePathResolver)
{
    makeCompleteCourse();
    // A course copied from another system: names in other cases still count.
    ASSERT_TRUE(QFile::rename(
        path(QStringLiteral("Lessons/Sound/Lesson_4/1.wav")), path(QStringLiteral("Lessons/Sound/Lesson_4/1.WAV"))));
    // Renaming the whole Picture folder changes the case of the path of all 60 pictures. None of
    // them may be reported.
    ASSERT_TRUE(QDir().rename(path(QStringLiteral("Lessons/Picture")), path(QStringLiteral("Lessons/PICTURE"))));
    // A folder in a file's place is no file.
    remove(QStringLiteral("Lessons/Script/Lesson_6/lifr.zem"));
    // After the file is removed, a directory is created under the same name. The check must still
    // count lifr.zem of lesson 6 as missing.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Lessons/Script/Lesson_6/lifr.zem"))));
    EXPECT_EQ(check(), QStringLiteral("Lesson 6 miss file lifr.zem\r\n\r\n"));
}

TEST_F(LessonFileCheckTest, BarCountsEveryTestAndIsEmptiedWhenTheBoxCloses)
{
    makeCompleteCourse();
    remove(QStringLiteral("Lessons/Script/Lesson_5/lifr.zem"));
    Setting& s = Windows::Load<Setting>();
    // The 40 set beforehand must not carry into the count: the box still has to see exactly 680.
    s.ProgressBar1.setValue(40);
    int shownAt = -1;
    MsgBoxRecorder boxes;
    // The responder runs while the box is up. It records the bar at that moment and answers vbOK
    // as the user would. It captures s by reference, so the panel must outlive the click.
    SetMsgBoxResponder([&](const QString&, int, const QString&) {
        shownAt = s.ProgressBar1.Value();
        return int(vbOK);
    });
    s.Command2.click();
    // One step per file tested: the maximum is 680, the bar stands full when the box shows, and it
    // is back at 0 after the box closes.
    EXPECT_EQ(s.ProgressBar1.Max(), 680);
    EXPECT_EQ(shownAt, 680);
    EXPECT_EQ(s.ProgressBar1.Value(), 0);
}
