// The translation panel lives and dies with task 1: its text goes only to its own lesson's file, a text that could
// not be saved keeps the whole task open until the learner leaves again, and closing the panel alone leaves the task.
#include "support/ChooserFixture.h"
#include "support/EventLoop.h"
#include "support/MsgBoxRecorder.h"

#include "core/Module1.h"
#include "core/ui/TaskRules.h"
#include "platform/base/FileFault.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Windows.h"
#include "reading/Notepad.h"
#include "reading/WordsPanel.h"

#include <QDir>
#include <QTest>

namespace
{

struct ReadingCase {
    int lesson;
    const char* window;
};

const ReadingCase Cases[] = { { 12, "Text" }, { 90, "ListeningTV" } };

class TranslationPanelTest : public ChooserFixture
{
protected:
    // Lesson n in the chooser with the progress at (progressLesson, progressTask): two lines of text, each with its
    // recording, and one new word.
    void lesson(int n, qint16 progressLesson, qint16 progressTask)
    {
        pick(n, progressLesson, progressTask);
        TextLines.clear();
        TextLines.append(QStringLiteral("第一课"));
        TextLines.append(QStringLiteral("  你好！"));
        TextLineCount = 2;
        TextTitle = TextLines(1);
        WordTable.clear();
        WordTable.appendEntry({ QStringLiteral("你好"), QStringLiteral("hello"), QStringLiteral("n.i3 h.ao3") });
        WordCount = 1;
        QDir().mkpath(path(QStringLiteral("Lessons/Sound/Lesson_%1").arg(n)));
        for (int k = 1; k <= 2; ++k)
            writeFile(QStringLiteral("Lessons/Sound/Lesson_%1/%2.wav").arg(n).arg(k), QByteArray());
    }

    // Task 1 opened from the chooser: its reading window.
    Form& openTaskOne(const ReadingCase& c)
    {
        open(0);
        Form* reading = LoadedWindow(QString::fromLatin1(c.window));
        EXPECT_TRUE(reading);
        return *reading;
    }

    static Notepad& panel() { return *Windows::Loaded<Notepad>(); }

    static void type(const QString& text)
    {
        panel().Text1.setFocus();
        QTest::keyClicks(&panel().Text1, text);
    }

    // A click on the reading window's Close button.
    static void clickClose(Form& reading)
    {
        auto* close = reading.findChild<CommandButton*>(QStringLiteral("Command1"));
        ASSERT_TRUE(close);
        ASSERT_EQ(close->text(), QStringLiteral("Close"));
        QTest::mouseClick(close, Qt::LeftButton);
    }

    static QString translationFile(int n) { return QStringLiteral("Translation_%1.txt").arg(n); }

    void expectTaskOpen(const ReadingCase& c)
    {
        EXPECT_TRUE(LoadedWindow(QString::fromLatin1(c.window)));
        EXPECT_TRUE(Windows::IsLoaded<Notepad>());
        EXPECT_TRUE(Windows::IsLoaded<WordsPanel>());
        EXPECT_EQ(CurrentTask, 1);
        expectMenusHidden();
    }

    void expectTaskClosed(const ReadingCase& c)
    {
        EXPECT_FALSE(LoadedWindow(QString::fromLatin1(c.window)));
        EXPECT_FALSE(Windows::IsLoaded<Notepad>());
        EXPECT_FALSE(Windows::IsLoaded<WordsPanel>());
        EXPECT_EQ(CurrentTask, 0);
        expectMenusBack();
    }

    FakeClock clock;
};

} // namespace

TEST_F(TranslationPanelTest, AnUnsavedTranslationKeepsTaskOneOpenUntilTheLearnerLeavesAgain)
{
    for (const ReadingCase& c : Cases) {
        SCOPED_TRACE(c.window);
        const int next = c.lesson + 1;
        writeFile(translationFile(next), "the next lesson's own\r\n");
        const QString file = path(translationFile(c.lesson));
        SetFileFault([file](const QString& at, FileAccess access) { return at == file && access != FileAccess::Read; });

        // Reviewing the lesson: leaving asks nothing but the save.
        lesson(c.lesson, 140, 5);
        Form& reading = openTaskOne(c);
        type(QStringLiteral("My translation"));
        MsgBoxRecorder boxes;
        clickClose(reading);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("The file ") + file + QStringLiteral(" could not be saved!"));
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
        expectTaskOpen(c);
        EXPECT_EQ(panel().Text1.Text(), QStringLiteral("My translation"));

        // Closing again after the warning is the learner's choice to leave without the text.
        clickClose(reading);
        EXPECT_EQ(boxes.boxes.size(), 2);
        expectTaskClosed(c);
        EXPECT_FALSE(exists(translationFile(c.lesson)));

        // Task 1 of the next lesson opens a panel of its own, whose text goes to its own file.
        pick(next, 140, 5);
        Form& again = openTaskOne(c);
        EXPECT_EQ(panel().Text1.Text(), QStringLiteral("the next lesson's own"));
        panel().Text1.setSelStart(int(panel().Text1.Text().size()));
        type(QStringLiteral(", more"));
        clickClose(again);
        EXPECT_EQ(boxes.boxes.size(), 2);
        expectTaskClosed(c);
        EXPECT_EQ(readFile(translationFile(next)), QByteArray("the next lesson's own, more\r\n"));
        EXPECT_FALSE(exists(translationFile(c.lesson)));
        SetFileFault({});
    }
}

TEST_F(TranslationPanelTest, ClosingThePanelAloneLeavesTaskOneAsItsCloseButtonDoes)
{
    for (const ReadingCase& c : Cases) {
        SCOPED_TRACE(c.window);
        QFile::remove(path(QStringLiteral("Study.zem")));
        QFile::remove(path(translationFile(c.lesson)));
        lesson(c.lesson, qint16(c.lesson), 1);
        openTaskOne(c);
        type(QStringLiteral("Hi"));

        // An unfinished translation asks; OK keeps the task with its panel.
        MsgBoxRecorder boxes(vbOK);
        panel().close();
        ASSERT_TRUE(RunUntil([&] { return boxes.boxes.size() == 1; }, 2000));
        EXPECT_EQ(boxes.boxes.at(0).text, LeaveText(1));
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
        expectTaskOpen(c);
        EXPECT_TRUE(panel().Visible());

        // Cancel leaves the task, and the translation is kept for the lesson.
        boxes.queueAnswers({ vbCancel });
        panel().close();
        ASSERT_TRUE(RunUntil([&] { return !LoadedWindow(QString::fromLatin1(c.window)); }, 2000));
        EXPECT_EQ(boxes.boxes.size(), 2);
        expectTaskClosed(c);
        EXPECT_EQ(readFile(translationFile(c.lesson)), QByteArray("Hi\r\n"));
        EXPECT_EQ(ProgressTask, 1);

        // A translation that passes the check passes the task when the panel is closed.
        openTaskOne(c);
        panel().Text1.setSelStart(int(panel().Text1.Text().size()));
        type(QStringLiteral(", hello! Lesson one says hello to all of you."));
        panel().close();
        ASSERT_TRUE(RunUntil([&] { return !LoadedWindow(QString::fromLatin1(c.window)); }, 2000));
        EXPECT_EQ(boxes.boxes.size(), 2);
        expectTaskClosed(c);
        EXPECT_EQ(ProgressTask, 2);
        EXPECT_EQ(
            readFile(translationFile(c.lesson)), QByteArray("Hi, hello! Lesson one says hello to all of you.\r\n"));
    }
}
