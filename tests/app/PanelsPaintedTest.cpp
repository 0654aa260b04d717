// Each panel of the main menu is seen whole whenever it is shown, in the orders a learner shows and hides them (the
// start-up, each tool and each task of a lesson opened and closed in turn, one panel for the other), and stays whole
// over the menu when the learner clicks the menu, on a real X server with a window manager.
#include "DrivenWindows.h"

#include "support/ToneFiles.h"

#include "course/maker/DataFileEncoder.h"

namespace
{

// The pixels that differ from the picture's commonest colour: a panel shown blank has next to none.
int drawnPixels(const QImage& picture)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            ++counts[row[x] & 0xFFFFFF];
    }
    int most = 0;
    for (const int n : counts)
        most = qMax(most, n);
    return int(picture.width() * picture.height()) - most;
}

void writeCourseFile(const QString& folder, const QString& relative, const QStringList& lines, const QString& tag)
{
    MakerRandom random(7);
    const QString file = folder + QLatin1Char('/') + relative;
    ASSERT_TRUE(QDir().mkpath(file.section(QLatin1Char('/'), 0, -2)));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    out.write(EncodeDataFile(lines.join(QStringLiteral("\r\n")), tag, random));
}

// Lesson 1 of a small course: its text with a recording a line, its new words and two questions; the learner has
// reached its last task, so every task of the lesson opens from the chooser.
void writeLessonOne(const QString& folder)
{
    QStringList titles;
    for (int n = 1; n <= 140; ++n)
        titles << QStringLiteral("Title %1").arg(n);
    ASSERT_NO_FATAL_FAILURE(writeCourseFile(folder, QStringLiteral("Lessons/Title.zem"), titles, QStringLiteral("RT")));
    const QStringList text { QStringLiteral("Lesson 1"), QStringLiteral("第一课 你好"),
        QStringLiteral("  李明：你好！"), QStringLiteral("  王老师：你好！"), QStringLiteral("  李明：再见！") };
    ASSERT_NO_FATAL_FAILURE(
        writeCourseFile(folder, QStringLiteral("Lessons/Script/Lesson_1/lifr.zem"), text, QStringLiteral("RT")));
    for (int k = 1; k < text.size(); ++k)
        ASSERT_TRUE(WriteWave(folder + QStringLiteral("/Lessons/Sound/Lesson_1/%1.wav").arg(k), 300));
    const QStringList words { QStringLiteral("n.i3"), QStringLiteral("你"), QStringLiteral("you"),
        QStringLiteral("h.ao3"), QStringLiteral("好"), QStringLiteral("good"), QStringLiteral("n.i3 h.ao3"),
        QStringLiteral("你好"), QStringLiteral("hello"), QStringLiteral("z.ai4 ji.an4"), QStringLiteral("再见"),
        QStringLiteral("goodbye"), QStringLiteral("l.ao3 sh.i1"), QStringLiteral("老师"), QStringLiteral("teacher") };
    ASSERT_NO_FATAL_FAILURE(
        writeCourseFile(folder, QStringLiteral("Lessons/Script/Lesson_1/icwp.zem"), words, QStringLiteral("RW")));
    const QStringList questions { QStringLiteral("1"), QStringLiteral("What does 你好 mean?"),
        QStringLiteral("#Hello."), QStringLiteral("Goodbye."), QString(), QStringLiteral("2"),
        QStringLiteral("Which word means goodbye?"), QStringLiteral("你好"), QStringLiteral("#再见"), QString() };
    ASSERT_NO_FATAL_FAILURE(
        writeCourseFile(folder, QStringLiteral("Lessons/Script/Lesson_1/ogae.zem"), questions, QStringLiteral("RQ")));
    QFile progress(folder + QStringLiteral("/Study.zem"));
    ASSERT_TRUE(progress.open(QIODevice::WriteOnly | QIODevice::Truncate));
    progress.write(QByteArray("\x01\x00\x07\x00", 4));
}

class PanelsPaintedTest : public DrivenWindowsTest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startProgram(true, writeLessonOne)); }

    // Waits until the named window shows at least half of what its first whole picture showed; the first time, until
    // it shows something.
    void expectWhole(const QString& name, const std::string& step)
    {
        const QMap<QString, xcb_window_t> shown = windows();
        ASSERT_TRUE(shown.contains(name)) << name.toStdString() << " is not shown after " << step;
        ASSERT_TRUE(onScreen({ { name, shown.value(name) } })) << step;
        QElapsedTimer waited;
        waited.start();
        int drawn = 0;
        for (;;) {
            drawn = drawnPixels(m_x.image(shown.value(name)));
            const int first = m_firstDrawn.value(name, 0);
            if (first > 0 ? drawn * 2 >= first : drawn > 0)
                break;
            if (waited.elapsed() > HungRunMs)
                break;
            m_program.waitForReadyRead(20);
        }
        if (!m_firstDrawn.contains(name))
            m_firstDrawn.insert(name, drawn);
        ASSERT_GE(drawn * 2, m_firstDrawn.value(name)) << name.toStdString() << " shown blank after " << step << ": "
                                                       << drawn << " pixels drawn of " << m_firstDrawn.value(name);
    }

    // A real click on the main menu's left margin, where nothing answers it; true once the program has had it.
    bool clickMenu()
    {
        const auto [left, top] = m_x.origin(windows().value(QStringLiteral("Begin")));
        return m_x.click(left + 20, top + 300) && line("pressed", HungRunMs) == "pressed Begin";
    }

    QMap<QString, int> m_firstDrawn;
};

TEST_F(PanelsPaintedTest, EveryPanelIsPaintedWholeEachTimeItIsShown)
{
    ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin"), "the start-up"));
    ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), "the start-up"));
    ASSERT_TRUE(clickMenu());
    ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), "a click on the menu"));
    const char* tools[] = { "Command7", "Command1", "Command2", "Command4", "Command3", "Command5", "Command6" };
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(drive("click Begin Image3 2"));
        ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin4"), "the tools item"));
        for (const char* tool : tools) {
            const std::string step = std::string("closing the tool of ") + tool;
            const QMap<QString, xcb_window_t> before = windows();
            ASSERT_TRUE(drive(QByteArray("click Begin4 ") + tool)) << step;
            // The tool's own windows go as a window manager closes them; the dictionary is hidden with them.
            const QMap<QString, xcb_window_t> opened = windows();
            for (auto it = opened.begin(); it != opened.end(); ++it) {
                if (!before.contains(it.key()) && it.key() != QLatin1String("Dictionary")) {
                    ASSERT_TRUE(drive("close " + it.key().toLatin1()));
                }
            }
            ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin"), step));
            ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin4"), step));
            ASSERT_TRUE(clickMenu());
            ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin4"), step + " and a click on the menu"));
        }
        ASSERT_TRUE(drive("click Begin Image3 1"));
        ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), "the lessons item"));
        ASSERT_TRUE(clickMenu());
        ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), "the lessons item and a click on the menu"));
    }
}

TEST_F(PanelsPaintedTest, EveryPanelIsPaintedWholeAfterEachTaskOfALesson)
{
    ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin"), "the start-up"));
    ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), "the start-up"));
    // The window of each task, closed as a window manager closes it; the windows beside it go with it.
    const char* tasks[] = { "Text", "Typing", "Vocabulary", "Exercise3", "FindSentence", "Text", "Question" };
    for (int round = 1; round <= 3; ++round) {
        for (int k = 0; k < 7; ++k) {
            const std::string step = "closing task " + std::to_string(k + 1) + " in round " + std::to_string(round);
            const QMap<QString, xcb_window_t> before = windows();
            ASSERT_TRUE(drive("click Begin1 Command1 " + QByteArray::number(k))) << step;
            const QMap<QString, xcb_window_t> opened = windows();
            ASSERT_TRUE(opened.contains(QLatin1String(tasks[k]))) << step;
            EXPECT_FALSE(opened.contains(QStringLiteral("Begin1"))) << step;
            ASSERT_TRUE(drive(QByteArray("close ") + tasks[k])) << step;
            const QMap<QString, xcb_window_t> after = windows();
            for (auto it = after.begin(); it != after.end(); ++it)
                EXPECT_TRUE(before.contains(it.key())) << it.key().toStdString() << " stays after " << step;
            ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin"), step));
            ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), step));
            ASSERT_TRUE(clickMenu());
            ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), step + " and a click on the menu"));
        }
    }
}

} // namespace
