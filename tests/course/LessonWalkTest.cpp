// A learner's walk through lesson 1 of the sample course from the program's start, through the windows' own
// controls: each pass moves the progress file on, each close brings the menus back, and every window met is
// pictured with its Chinese text drawn in a font that has the glyphs.
#include "support/LoadedWindow.h"
#include "support/MsgBoxRecorder.h"
#include "support/ShellFixture.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "core/TaskRules.h"
#include "drills/Vocabulary.h"
#include "platform/Services.h"
#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Notepad.h"
#include "reading/Text.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"
#include "shell/Begin4.h"
#include "shell/StartOrNot.h"
#include "tools/Alphabet1.h"
#include "tools/Chat.h"
#include "tools/Figure.h"
#include "tools/SentencesSingle.h"
#include "tools/Spoken.h"
#include "tools/Surname.h"
#include "tools/WriteCharacter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTextLayout>

#include <functional>

namespace
{

bool IsChinese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// The Chinese characters of text that the font, with its fallbacks, draws without a glyph.
QString MissingGlyphs(const QFont& font, const QString& text)
{
    QString missing;
    for (const QChar c : text) {
        if (!IsChinese(c) || missing.contains(c))
            continue;
        QTextLayout layout(QString(c), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        bool drawn = !runs.isEmpty();
        for (const QGlyphRun& run : runs)
            drawn = drawn && FontCovers(run.rawFont(), QString(c));
        if (!drawn)
            missing += c;
    }
    return missing;
}

// The texts a widget draws.
QStringList WidgetTexts(QWidget* w)
{
    QStringList texts;
    if (auto* label = qobject_cast<QLabel*>(w))
        texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        texts << button->text();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        texts << edit->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    }
    return texts;
}

class LessonWalkTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The machine's own fonts decide, as when the program starts.
        Platform().displayCheck = ResetAndGetDisplayCheck();
        ASSERT_NO_FATAL_FAILURE(makeTextOnlyCourse());
        // The full course's folder of number words, where the numbers tool keeps its lists.
        QDir().mkpath(path(QStringLiteral("Numbers")));
        QDir().mkpath(QStringLiteral(LESSON_WALK_SCREENS_DIR));
    }

    static std::function<bool()> ResetAndGetDisplayCheck()
    {
        const PlatformServices kept = Platform();
        ResetPlatformServices();
        std::function<bool()> check = Platform().displayCheck;
        Platform() = kept;
        return check;
    }

    void TearDown() override
    {
        writeIndex();
        ShellFixture::TearDown();
    }

    // The maker script's text-only mode into the program folder (node is a build dependency).
    void makeTextOnlyCourse()
    {
        ASSERT_TRUE(m_work.isValid());
        QProcess process;
        process.start(QStringLiteral(NODE_PATH),
            { QStringLiteral(MAKE_SAMPLE_SCRIPT), QStringLiteral("--text-only"), QStringLiteral("--source"),
                QStringLiteral(SAMPLE_COURSE_SOURCES), QStringLiteral("--out"), m_dir.path(), QStringLiteral("--work"),
                m_work.path(), QStringLiteral("--coursemaker"), QStringLiteral(COURSEMAKER_PATH) });
        ASSERT_TRUE(process.waitForStarted(30000)) << "node could not be started";
        ASSERT_TRUE(process.waitForFinished(120000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // The program started as main starts it, with the progress file at (lesson, task) or none, up to the chooser.
    void startProgram(qint16 lesson = 0, qint16 task = 0)
    {
        if (Windows::IsLoaded<Begin>()) {
            Windows::Reset();
            const QString folder = AppFolder;
            ResetProgramState();
            AppFolder = folder;
        }
        if (lesson > 0)
            writeProgress(lesson, task);
        Windows::Load<StartOrNot>();
        ASSERT_TRUE(waitFor([] { return Windows::IsLoaded<Begin1>() && Windows::Loaded<Begin1>()->Visible(); }))
            << "the lesson chooser was not shown";
        // The text-only course has no recordings: a silent one for each line of the lesson (the player is a fake).
        ASSERT_GT(TextLineCount, 1);
        for (int k = 1; k <= TextLineCount; ++k)
            writeFile(QStringLiteral("Lessons/Sound/Lesson_1/%1.wav").arg(k), QByteArray());
        picture();
        expectMenusBack();
    }

    static bool waitFor(const std::function<bool()>& done, int ms = 10000)
    {
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired())
            QTest::qWait(10);
        return done();
    }

    Begin1& chooser() { return *Windows::Loaded<Begin1>(); }
    MMControl& shared() { return Windows::Loaded<Background>()->MMControl1; }

    void open(int button)
    {
        ASSERT_TRUE(chooser().Command1(button).isEnabled()) << "button " << button;
        QTest::mouseClick(&chooser().Command1(button), Qt::LeftButton);
        picture();
        EXPECT_FALSE(chooser().Visible());
        EXPECT_FALSE(Windows::Loaded<Begin>()->Visible());
    }

    void expectMenusBack()
    {
        ASSERT_TRUE(Windows::IsLoaded<Begin1>());
        EXPECT_TRUE(chooser().Visible());
        EXPECT_TRUE(Windows::Loaded<Begin>()->Visible());
        EXPECT_EQ(CurrentTask, 0);
    }

    void expectProgress(qint16 lesson, qint16 task)
    {
        const QByteArray expected
            = QByteArray(1, char(lesson)) + QByteArray(1, '\0') + QByteArray(1, char(task)) + QByteArray(1, '\0');
        EXPECT_EQ(readFile(QStringLiteral("Study.zem")), expected);
    }

    // Closes the window as its title bar's close does; a leave box is answered to leave.
    void closeWindow(const char* name)
    {
        Form* w = LoadedWindow(QString::fromLatin1(name));
        ASSERT_TRUE(w) << name;
        MsgBoxRecorder boxes(vbCancel);
        w->close();
        EXPECT_EQ(LoadedWindow(QString::fromLatin1(name)), nullptr) << name;
    }

    // Every window shown is pictured under its name, and none draws a Chinese character without a glyph.
    void picture()
    {
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* form = dynamic_cast<Form*>(top);
            if (!form || !form->isVisible())
                continue;
            const QString name = form->Name();
            if (!m_pictured.contains(name)) {
                m_pictured.append(name);
                EXPECT_TRUE(form->grab().save(QStringLiteral(LESSON_WALK_SCREENS_DIR "/%1.png").arg(name)));
            }
            QList<QWidget*> widgets { form };
            widgets += form->findChildren<QWidget*>();
            for (QWidget* w : widgets) {
                if (!w->isVisible())
                    continue;
                QStringList texts = WidgetTexts(w);
                if (w == form)
                    texts << form->windowTitle();
                for (const QString& text : texts) {
                    const QString missing = MissingGlyphs(w->font(), text);
                    EXPECT_TRUE(missing.isEmpty())
                        << name.toStdString() << "." << w->objectName().toStdString() << " ("
                        << w->font().family().toStdString() << ") has no glyph for " << missing.toStdString();
                }
            }
        }
    }

    void writeIndex()
    {
        QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Windows of the "
                                      "lesson walk</title></head>\n<body>\n");
        // Every window pictured so far, by this test or the others.
        const QStringList shots = QDir(QStringLiteral(LESSON_WALK_SCREENS_DIR))
                                      .entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
        for (const QString& shot : shots) {
            const QString name = shot.chopped(4);
            html += QStringLiteral("<figure><img src=\"%1.png\" alt=\"%1\"><figcaption>%1</figcaption></figure>\n")
                        .arg(name);
        }
        html += QStringLiteral("</body></html>\n");
        QFile index(QStringLiteral(LESSON_WALK_SCREENS_DIR "/index.html"));
        if (index.open(QIODevice::WriteOnly | QIODevice::Truncate))
            index.write(html.toUtf8());
    }

    QTemporaryDir m_work;
    QStringList m_pictured;
};

TEST_F(LessonWalkTest, LessonOneFromTheStart)
{
    // Task 1: the learner types a translation into the notepad and hands it in.
    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_EQ(chooser().Combo1.ListIndex(), 0);
    ASSERT_NO_FATAL_FAILURE(open(0));
    {
        Text& text = *Windows::Loaded<Text>();
        QString translation;
        for (int i = 1; i <= WordCount; ++i)
            translation += WordTable(1, i) + QStringLiteral(". ");
        while (2 * translation.size() < text.Text1.Text().size())
            translation += QStringLiteral("And so on. ");
        Notepad& notepad = *Windows::Loaded<Notepad>();
        QTest::keyClicks(&notepad.Text1, translation);
        picture();
        MsgBoxRecorder boxes;
        QTest::mouseClick(&text.Command1, Qt::LeftButton);
    }
    EXPECT_FALSE(Windows::IsLoaded<Text>());
    expectProgress(1, 2);
    expectMenusBack();

    // Task 2 opened and left unfinished: the leave box let go, the progress stays.
    ASSERT_NO_FATAL_FAILURE(open(1));
    ASSERT_NO_FATAL_FAILURE(closeWindow("Typing"));
    expectProgress(1, 2);
    expectMenusBack();

    // Task 3: every meaning picked right.
    ASSERT_NO_FATAL_FAILURE(startProgram(1, 3));
    ASSERT_NO_FATAL_FAILURE(open(2));
    {
        Vocabulary& v = *Windows::Loaded<Vocabulary>();
        QPointer<Vocabulary> guard(&v);
        QTest::mouseClick(&v.Command2, Qt::LeftButton);
        MsgBoxRecorder boxes(vbOK);
        const int n = v.DrillWordCount;
        ASSERT_GT(n, 0);
        for (int k = 0; k < n && guard; ++k) {
            int right = -1;
            for (int i = 0; i < 8; ++i) {
                if (v.Label2(i).Visible() && v.OptionTag(i) == v.Label1.Caption())
                    right = i;
            }
            ASSERT_GE(right, 0) << "word " << k;
            if (k == 0)
                picture();
            QTest::mouseClick(&v.Label2(right), Qt::LeftButton);
            ASSERT_TRUE(FireTimer(k + 1 == n ? v.Timer3 : v.Timer2));
        }
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, PassText(3));
    }
    EXPECT_FALSE(Windows::IsLoaded<Vocabulary>());
    expectProgress(1, 4);
    expectMenusBack();

    // Tasks 4 and 5 opened and left unfinished.
    ASSERT_NO_FATAL_FAILURE(open(3));
    ASSERT_NO_FATAL_FAILURE(closeWindow("Exercise3"));
    expectProgress(1, 4);
    expectMenusBack();
    ASSERT_NO_FATAL_FAILURE(startProgram(1, 5));
    ASSERT_NO_FATAL_FAILURE(open(4));
    ASSERT_NO_FATAL_FAILURE(closeWindow("FindSentence"));
    expectProgress(1, 5);
    expectMenusBack();

    // Task 6: the read-aloud walk runs to the text's end on the player's ends.
    ASSERT_NO_FATAL_FAILURE(startProgram(1, 6));
    ASSERT_NO_FATAL_FAILURE(open(5));
    {
        Text& text = *Windows::Loaded<Text>();
        QPointer<Text> window(&text);
        MsgBoxRecorder boxes;
        QTest::mouseClick(&text.Command5, Qt::LeftButton);
        int idle = 0;
        for (int step = 0; step < 4000 && window; ++step) {
            if (step == 3)
                picture();
            MMControl* playing = player.lastStarted();
            if (playing && player.isPlaying(playing)) {
                player.finish(playing);
                idle = 0;
            } else if (text.Timer5.Enabled()) {
                ASSERT_TRUE(FireTimer(text.Timer5));
                idle = 0;
            } else {
                // Nothing to end or fire: the program's own short timers run.
                QTest::qWait(5);
                ASSERT_LT(++idle, 400) << "the walk stopped at " << text.ScanPos;
            }
        }
        ASSERT_FALSE(window) << "the walk did not end";
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("You have finished task 6. Let's go on to do task 7."));
    }
    EXPECT_FALSE(Windows::IsLoaded<Text>());
    expectProgress(1, 7);
    expectMenusBack();

    // Task 7 and the new words: opened and closed.
    ASSERT_NO_FATAL_FAILURE(open(6));
    ASSERT_NO_FATAL_FAILURE(closeWindow("Question"));
    expectProgress(1, 7);
    expectMenusBack();
    ASSERT_NO_FATAL_FAILURE(open(7));
    ASSERT_NO_FATAL_FAILURE(closeWindow("Newwords"));
    expectProgress(1, 7);
    expectMenusBack();
}

TEST_F(LessonWalkTest, EveryToolOpensDoesItsMainActionAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    Begin& menu = *Windows::Loaded<Begin>();
    QTest::mouseClick(&menu.Image3(2), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return Windows::IsLoaded<Begin4>() && Windows::Loaded<Begin4>()->Visible(); }));
    picture();

    struct ToolCase {
        const char* window;
        CommandButton Begin4::*opener;
        std::function<void(FakePlayer&)> use; // the tool's main action and what it shows
        std::function<void()> close; // its Close button
    };
    const ToolCase cases[] = {
        { "Alphabet1", &Begin4::Command7,
            [](FakePlayer&) {
                Alphabet1& chart = *Windows::Loaded<Alphabet1>();
                const int before = chart.Combo1.ListIndex();
                QTest::mouseClick(&chart.Command2, Qt::LeftButton);
                EXPECT_EQ(chart.Combo1.ListIndex(), before + 1);
            },
            [] { QTest::mouseClick(&Windows::Loaded<Alphabet1>()->Command1, Qt::LeftButton); } },
        { "Figure", &Begin4::Command1,
            [](FakePlayer& player) {
                Figure& figure = *Windows::Loaded<Figure>();
                player.clearCommands();
                figure.Combo2.setFocus();
                QTest::keyClicks(&figure.Combo2, QStringLiteral("12"));
                QTest::mouseClick(&figure.Command2(0), Qt::LeftButton);
                EXPECT_TRUE(player.lastStarted()) << "the number is not spoken";
            },
            [] { QTest::mouseClick(&Windows::Loaded<Figure>()->Command1, Qt::LeftButton); } },
        { "SentencesSingle", &Begin4::Command2,
            [](FakePlayer&) {
                SentencesSingle& sentences = *Windows::Loaded<SentencesSingle>();
                EXPECT_TRUE(waitFor([&] { return !sentences.Timer1.Enabled(); }));
                EXPECT_TRUE(sentences.Command3.isEnabled());
            },
            [] { QTest::mouseClick(&Windows::Loaded<SentencesSingle>()->Command6, Qt::LeftButton); } },
        { "Spoken", &Begin4::Command4,
            [](FakePlayer&) {
                Spoken& spoken = *Windows::Loaded<Spoken>();
                spoken.Combo1.setFocus();
                spoken.Combo1.lineEdit()->selectAll();
                // Typed through the input method, as Chinese is.
                QInputMethodEvent typed;
                typed.setCommitString(QStringLiteral("你好"));
                QApplication::sendEvent(spoken.Combo1.lineEdit(), &typed);
                QTest::mouseClick(&spoken.Command3, Qt::LeftButton);
                EXPECT_FALSE(spoken.Text1(1).Text().isEmpty() && spoken.Text1(0).Text().isEmpty())
                    << "no dialogue shown";
            },
            [] { QTest::mouseClick(&Windows::Loaded<Spoken>()->Command6, Qt::LeftButton); } },
        { "Surname", &Begin4::Command3,
            [](FakePlayer& player) {
                Surname& surnames = *Windows::Loaded<Surname>();
                player.clearCommands();
                const QRect row = surnames.ListView1.visualItemRect(surnames.ListView1.topLevelItem(0));
                QTest::mouseClick(surnames.ListView1.viewport(), Qt::LeftButton, {}, row.center());
                EXPECT_TRUE(player.lastStarted()) << "the surname is not spoken";
            },
            [] { QTest::mouseClick(&Windows::Loaded<Surname>()->Command1, Qt::LeftButton); } },
        { "Chat", &Begin4::Command5,
            [](FakePlayer&) {
                Chat& chat = *Windows::Loaded<Chat>();
                EXPECT_TRUE(waitFor([&] { return !chat.Timer2.Enabled(); }));
            },
            [] { QTest::mouseClick(&Windows::Loaded<Chat>()->Command3, Qt::LeftButton); } },
        { "WriteCharacter", &Begin4::Command6,
            [](FakePlayer&) {
                WriteCharacter& pad = *Windows::Loaded<WriteCharacter>();
                const QImage before = pad.grab().toImage();
                QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(60, 60));
                for (int k = 1; k <= 10; ++k) {
                    QMouseEvent move(QEvent::MouseMove, QPointF(60 + 6 * k, 60 + 4 * k), QPointF(), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(&pad, &move);
                }
                QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(120, 100));
                EXPECT_NE(pad.grab().toImage(), before) << "nothing drawn";
            },
            [] { QTest::mouseClick(&Windows::Loaded<WriteCharacter>()->Command1, Qt::LeftButton); } },
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.window);
        Begin4& tools = *Windows::Loaded<Begin4>();
        MsgBoxRecorder boxes;
        QTest::mouseClick(&(tools.*c.opener), Qt::LeftButton);
        ASSERT_NE(LoadedWindow(QString::fromLatin1(c.window)), nullptr);
        EXPECT_FALSE(tools.Visible());
        EXPECT_FALSE(menu.Visible());
        c.use(player);
        picture();
        c.close();
        EXPECT_TRUE(waitFor([&] { return LoadedWindow(QString::fromLatin1(c.window)) == nullptr; }));
        EXPECT_TRUE(tools.Visible());
        EXPECT_TRUE(menu.Visible());
        EXPECT_FALSE(Windows::Loaded<Dictionary>()->Visible());
        for (const ShownBox& box : boxes.boxes)
            ADD_FAILURE() << "box: " << box.text.toStdString();
    }
}

} // namespace
