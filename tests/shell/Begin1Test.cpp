// The lesson chooser opens the picked lesson's words and text and colours its task rows by the learner's progress.
#include "support/ShellFixture.h"

#include "support/MsgBoxRecorder.h"

#include "core/Module1.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "platform/ui/Windows.h"
#include "shell/Begin1.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QTest>

// Every test starts with the lesson folders in place and titles for lessons 1 to 140; LessonTitles
// is indexed from 1, hence the loop from 1 after resize(140).
class Begin1Test : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        makeLessonFolders();
        LessonTitles.resize(140);
        for (int n = 1; n <= 140; ++n)
            LessonTitles(n) = QStringLiteral("Title %1").arg(n);
    }

    void setProgress(qint16 lesson, qint16 task)
    {
        // ProgressLesson and ProgressTask are the lesson and task the learner has reached; the
        // chooser reads them when it loads and whenever a lesson is picked.
        ProgressLesson = lesson;
        ProgressTask = task;
    }

    // The chooser loaded and shown, as the main menu shows it.
    Begin1& shownChooser()
    {
        Begin1& chooser = Windows::Load<Begin1>();
        chooser.Show();
        return chooser;
    }

    QString script(int lesson, const QString& file) const
    {
        return QStringLiteral("Lessons/Script/Lesson_%1/%2").arg(lesson).arg(file);
    }

    static QStringList textLines()
    {
        // TextLines is indexed from 1, and TextLineCount says how many of its entries count.
        QStringList lines;
        for (int i = 1; i <= TextLineCount; ++i)
            lines.append(TextLines(i));
        return lines;
    }
};

// Grey rows are done and Red marks the task reached; BlackOff rows are not reached and their
// button is disabled, while BlackOn rows are black with the button enabled.
enum Row { Grey, Red, BlackOff, BlackOn };

TEST_F(Begin1Test, ListHoldsTheHundredFortyLessons)
{
    setProgress(1, 1);
    Begin1& chooser = Windows::Load<Begin1>();
    ASSERT_EQ(chooser.Combo1.ListCount(), 140);
    // Each entry is a leading space, the lesson number, a dash and the title; list index n holds
    // lesson n + 1.
    EXPECT_EQ(chooser.Combo1.List(0), QStringLiteral(" 1 - Title 1"));
    EXPECT_EQ(chooser.Combo1.List(139), QStringLiteral(" 140 - Title 140"));
    EXPECT_DOUBLE_EQ(chooser.ScaleWidth(), 4920);
    EXPECT_DOUBLE_EQ(chooser.ScaleHeight(), 5430);
    EXPECT_EQ(chooser.Label2(0).Caption(), QStringLiteral("Task 1 - Translating the text into English"));
    EXPECT_EQ(chooser.Label2(10).Caption(), QStringLiteral("Lesson 81 to 140 are TV plays"));
    for (int k = 0; k <= 7; ++k)
        EXPECT_EQ(chooser.Command1(k).Caption(), QStringLiteral("Open"));
}

TEST_F(Begin1Test, RowsFollowTheProgressAndTheFocusGoesToTheNextButton)
{
    // With progress at lesson 12 task 4, lesson 12 shows tasks 1 to 3 grey, task 4 red and the
    // rest disabled, and the focus lands on task 4's button. An earlier lesson is grey throughout;
    // in a later one only row 0 stays enabled. In both of those the focus goes to button 7, which
    // is always enabled.
    struct Case {
        int lesson;
        Row rows[7];
        int focus;
    } cases[] = {
        { 12, { Grey, Grey, Grey, Red, BlackOff, BlackOff, BlackOff }, 3 },
        { 5, { Grey, Grey, Grey, Grey, Grey, Grey, Grey }, 7 },
        { 20, { BlackOn, BlackOff, BlackOff, BlackOff, BlackOff, BlackOff, BlackOff }, 7 },
    };
    setProgress(12, 4);
    Begin1& chooser = shownChooser();
    for (const Case& c : cases) {
        // Setting the list index is enough to open the lesson, and OpenLesson follows it at once.
        chooser.Combo1.setListIndex(c.lesson - 1);
        EXPECT_EQ(OpenLesson, c.lesson);
        for (int k = 0; k < 7; ++k) {
            const quint32 colour = c.rows[k] == Grey ? 0x808080 : (c.rows[k] == Red ? 0xFF : 0);
            EXPECT_EQ(chooser.Label2(k).ForeColor(), colour) << "lesson " << c.lesson << " row " << k;
            EXPECT_EQ(chooser.Command1(k).isEnabled(), c.rows[k] != BlackOff) << "lesson " << c.lesson << " row " << k;
        }
        EXPECT_TRUE(chooser.Command1(7).isEnabled());
        EXPECT_EQ(chooser.focusWidget(), &chooser.Command1(c.focus)) << "lesson " << c.lesson;
    }
}

TEST_F(Begin1Test, LoadOpensTheLessonReachedWhileStillHidden)
{
    setProgress(12, 4);
    // Load already picks the lesson reached, index 11 for lesson 12, and colours its rows before
    // the chooser is ever shown.
    Begin1& chooser = Windows::Load<Begin1>();
    EXPECT_FALSE(chooser.Visible());
    EXPECT_EQ(chooser.Combo1.ListIndex(), 11);
    EXPECT_EQ(OpenLesson, 12);
    EXPECT_EQ(chooser.Label2(3).ForeColor(), 0xFFu);
    EXPECT_FALSE(chooser.Command1(4).isEnabled());
}

TEST_F(Begin1Test, AdvancingTheProgressRecoloursAtOnce)
{
    setProgress(12, 4);
    Begin1& chooser = shownChooser();
    // AdvanceProgress moves task 4 on to 5, and the shown chooser recolours without the lesson
    // being picked again.
    AdvanceProgress();
    EXPECT_EQ(chooser.Label2(3).ForeColor(), 0x808080u);
    EXPECT_EQ(chooser.Label2(4).ForeColor(), 0xFFu);
    EXPECT_TRUE(chooser.Command1(4).isEnabled());
    EXPECT_FALSE(chooser.Command1(5).isEnabled());
}

TEST_F(Begin1Test, FinishedOrDamagedProgressStaysInsideTheList)
{
    // A lesson past 140 opens the last one with every row done, and a negative lesson opens the
    // first with rows 1 to 6 black and disabled. Task 0 leaves rows 1 to 6 black and disabled, and
    // task 8 lies past the seven rows and greys them all; in both, picking the lesson again leaves
    // no widget focused. Row 0 is not checked.
    struct Case {
        qint16 lesson, task;
        int listIndex;
        quint32 rowColour;
        bool rowsEnabled;
        int focus; // -1: the focus is not moved
    } cases[] = {
        { 141, 1, 139, 0x808080, true, 7 },
        { 500, 2, 139, 0x808080, true, 7 },
        { -3, 9, 0, 0, false, 7 },
        { 3, 0, 2, 0, false, -1 },
        { 3, 8, 2, 0x808080, true, -1 },
    };
    for (const Case& c : cases) {
        // Reset makes each case load a new chooser that reads that case's progress.
        Windows::Reset();
        setProgress(c.lesson, c.task);
        Begin1& chooser = shownChooser();
        EXPECT_EQ(chooser.Combo1.ListIndex(), c.listIndex) << c.lesson;
        EXPECT_EQ(OpenLesson, c.listIndex + 1);
        for (int k = 1; k < 7; ++k) {
            EXPECT_EQ(chooser.Label2(k).ForeColor(), c.rowColour) << c.lesson << " row " << k;
            EXPECT_EQ(chooser.Command1(k).isEnabled(), c.rowsEnabled) << c.lesson << " row " << k;
        }
        // Picked again once shown, the lesson moves the focus where it can.
        chooser.Combo1.setListIndex(c.listIndex);
        if (c.focus >= 0)
            EXPECT_EQ(chooser.focusWidget(), &chooser.Command1(c.focus)) << c.lesson;
        else
            EXPECT_EQ(chooser.focusWidget(), nullptr) << c.lesson;
    }
}

TEST_F(Begin1Test, ListPositionReachesTheEndOfAQueue)
{
    setProgress(1, 1);
    // LessonListIndex is empty before the chooser loads, holds the picked index while the chooser
    // is loaded, and is empty again after unload.
    ASSERT_FALSE(LessonListIndex());
    Begin1& chooser = Windows::Load<Begin1>();
    chooser.Combo1.setListIndex(94);
    ASSERT_TRUE(LessonListIndex());
    EXPECT_EQ(LessonListIndex(), 94);
    Windows::Unload<Begin1>();
    EXPECT_FALSE(LessonListIndex());
}

TEST_F(Begin1Test, WordFileGivesWholeWordsInTheirFieldOrder)
{
    setProgress(1, 1);
    // Three lines make a word: pinyin, Chinese and English, trimmed of outer spaces. Seven lines
    // give two words, and the seventh, without its partners, is dropped. WordTable(field, word)
    // holds Chinese in field 0, English in 1 and pinyin in 2.
    writeDataFile(script(3, QStringLiteral("icwp.zem")),
        { QStringLiteral(" n.i3 h.ao3 "), QStringLiteral("你好 "), QStringLiteral(" hello"),
            QStringLiteral("x.ie4 x.ie5"), QStringLiteral("谢谢"), QStringLiteral("thanks"), QStringLiteral("z.ai4") },
        QStringLiteral("RW"));
    writeDataFile(
        script(4, QStringLiteral("icwp.zem")), { QStringLiteral("a1"), QStringLiteral("啊") }, QStringLiteral("RW"));
    Begin1& chooser = Windows::Load<Begin1>();

    chooser.Combo1.setListIndex(2);
    ASSERT_EQ(WordCount, 2);
    EXPECT_EQ(WordTable(0, 1), QStringLiteral("你好"));
    EXPECT_EQ(WordTable(1, 1), QStringLiteral("hello"));
    EXPECT_EQ(WordTable(2, 1), QStringLiteral("n.i3 h.ao3"));
    EXPECT_EQ(WordTable(0, 2), QStringLiteral("谢谢"));
    // FileLineCount is back to 0 once the file has been read.
    EXPECT_EQ(FileLineCount, 0);

    chooser.Combo1.setListIndex(3);
    // Lesson 4's two lines make no whole word, so the count is 0 and the table left from lesson 3
    // is emptied rather than kept.
    EXPECT_EQ(WordCount, 0);
    EXPECT_TRUE(WordTable.isEmpty());
}

TEST_F(Begin1Test, TextFilesOfBothKindsOfLesson)
{
    setProgress(1, 1);
    const QString blanks = QStringLiteral("   ");
    // The file's first line is skipped and its second is the title. Up to lesson 80 the title also
    // opens the text, and from 81 on it does not. Empty lines are dropped, but a line of blanks is
    // kept. A file holding only its first line gives an empty title and no text, replacing the
    // title from the case before.
    struct Case {
        int lesson;
        QStringList file;
        const char* title;
        QStringList lines;
    } cases[] = {
        { 5, { QStringLiteral("x"), QStringLiteral("T"), QString(), QStringLiteral("S") }, "T",
            { QStringLiteral("T"), QStringLiteral("S") } },
        { 6, { QStringLiteral("x"), QStringLiteral("T"), blanks }, "T", { QStringLiteral("T"), blanks } },
        { 90, { QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("A"), QString(), QStringLiteral("B") }, "T",
            { QStringLiteral("A"), QStringLiteral("B") } },
        { 91, { QStringLiteral("x"), QString(), QStringLiteral("A") }, "", { QStringLiteral("A") } },
        // The last text lesson and the first listening lesson.
        { 80, { QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("A") }, "T",
            { QStringLiteral("T"), QStringLiteral("A") } },
        { 81, { QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("B") }, "T",
            { QStringLiteral("A"), QStringLiteral("B") } },
        // A file with lines but no title.
        { 7, { QStringLiteral("x") }, "", {} },
        { 92, { QStringLiteral("x") }, "", {} },
    };
    // One chooser serves every case, so each pick has to replace what the previous case read.
    Begin1& chooser = Windows::Load<Begin1>();
    for (const Case& c : cases) {
        writeDataFile(script(c.lesson, QStringLiteral("lifr.zem")), c.file, QStringLiteral("RT"));
        chooser.Combo1.setListIndex(c.lesson - 1);
        EXPECT_EQ(TextTitle, QString::fromUtf8(c.title)) << c.lesson;
        EXPECT_EQ(textLines(), c.lines) << c.lesson;
        EXPECT_EQ(TextLineCount, c.lines.size());
        EXPECT_EQ(FileLineCount, 0);
    }
}

TEST_F(Begin1Test, MissingTextKeepsTheTitleAndCreatesNoFile)
{
    setProgress(1, 1);
    writeDataFile(script(5, QStringLiteral("lifr.zem")),
        { QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("S") }, QStringLiteral("RT"));
    writeDataFile(script(8, QStringLiteral("icwp.zem")),
        { QStringLiteral("a1"), QStringLiteral("啊"), QStringLiteral("ah") }, QStringLiteral("RW"));
    Begin1& chooser = Windows::Load<Begin1>();
    chooser.Combo1.setListIndex(4);
    ASSERT_EQ(TextTitle, QStringLiteral("T"));
    const QStringList before = allFiles();

    // Lesson 8 has a word file but no text file: the words load, the text is emptied, the old
    // title stays, and reading creates no file.
    chooser.Combo1.setListIndex(7);
    EXPECT_EQ(WordCount, 1);
    EXPECT_EQ(TextLineCount, 0);
    EXPECT_TRUE(TextLines.isEmpty());
    EXPECT_EQ(TextTitle, QStringLiteral("T"));
    EXPECT_EQ(allFiles(), before);
}

TEST_F(Begin1Test, MissingLessonFolderIsReportedForBothFiles)
{
    setProgress(1, 1);
    // Progress at lesson 1 makes the load open the removed folder, and one box follows for each
    // file, the word file's first.
    ASSERT_TRUE(QDir(path(QStringLiteral("Lessons/Script/Lesson_1"))).removeRecursively());
    MsgBoxRecorder boxes;
    Windows::Load<Begin1>();
    EXPECT_EQ(WordCount, 0);
    EXPECT_EQ(TextLineCount, 0);
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_TRUE(boxes.boxes.at(0).text.contains(QStringLiteral("icwp.zem")));
    EXPECT_TRUE(boxes.boxes.at(1).text.contains(QStringLiteral("lifr.zem")));
    EXPECT_TRUE(allFiles().isEmpty());
}

TEST_F(Begin1Test, TheLessonListDropsDownEightLessonsAtATime)
{
    setProgress(1, 1);
    Begin1& chooser = shownChooser();
    QTest::mouseClick(&chooser.Combo1, Qt::LeftButton);
    QAbstractItemView* list = chooser.Combo1.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The count of whole rows in the drop-down is the viewport's height over the height of one
    // row.
    const int rows = list->viewport()->height() / list->sizeHintForRow(0);
    EXPECT_EQ(rows, 8);
    EXPECT_LT(list->window()->height(), chooser.Combo1.screen()->availableGeometry().height() / 2);
    // Escape closes the drop-down, so its window does not outlive the test.
    QTest::keyClick(list, Qt::Key_Escape);
}
