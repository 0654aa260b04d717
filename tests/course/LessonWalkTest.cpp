// A learner's walk through the sample course from the program's start, through the windows' own controls: every task
// of lesson 1 passed and its new words used, after which the chooser offers lesson 2; each pass moves the progress
// file on and brings the menus back with the task reached; every tool does its main action; and every window met is
// pictured with its Chinese text drawn in a font that has the glyphs, whole and on the screen, on a screen of
// 1024 x 768 and one of 1280 x 1024.
#include "support/LabelText.h"
#include "support/LearnerClick.h"
#include "support/LoadedWindow.h"
#include "support/MsgBoxRecorder.h"
#include "support/ShellFixture.h"
#include "support/TextOnlyCourse.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "core/ui/TaskRules.h"
#include "drills/Exercise3.h"
#include "drills/FindSentence.h"
#include "drills/Question.h"
#include "drills/Result1.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"
#include "platform/base/Gbk.h"
#include "platform/base/Random.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/ListeningTV.h"
#include "reading/Newwords.h"
#include "reading/Notepad.h"
#include "reading/Text.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"
#include "shell/Begin4.h"
#include "shell/Setting.h"
#include "shell/StartOrNot.h"
#include "shell/frmAbout.h"
#include "tools/Alphabet1.h"
#include "tools/Chat.h"
#include "tools/Figure.h"
#include "tools/SentencesSingle.h"
#include "tools/Spoken.h"
#include "tools/Surname.h"
#include "tools/WriteCharacter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

namespace
{

const QHostAddress Tutor(QStringLiteral("127.0.0.2"));
constexpr quint16 TutorPort = 5123;

// A repeatable stand-in for the program's random generator.
std::function<double()> SeededDraws(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

bool IsChinese(char32_t u)
{
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// The pictographs and emoticons (🎉, 😀) a learner may type in a message.
bool IsEmoji(char32_t u)
{
    return (u >= 0x1F300 && u <= 0x1FAFF) || (u >= 0x2600 && u <= 0x27BF);
}

// The Chinese characters and emoji of text that the font, with its fallbacks, draws without a glyph.
QString MissingGlyphs(const QFont& font, const QString& text)
{
    QString missing;
    for (const char32_t u : text.toUcs4()) {
        const QString c = QString::fromUcs4(&u, 1);
        if (!(IsChinese(u) || IsEmoji(u)) || missing.contains(c))
            continue;
        QTextLayout layout(c, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        bool drawn = !runs.isEmpty();
        for (const QGlyphRun& run : runs)
            drawn = drawn && FontCovers(run.rawFont(), c);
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

// Where a control shows something: a label's text (a label is often larger than its text), else the whole control.
QRect ShownArea(const QWidget& w)
{
    if (auto* label = qobject_cast<const QLabel*>(&w); label && label->pixmap().isNull()) {
        if (label->text().isEmpty())
            return QRect();
        const QRect area = label->contentsRect();
        const QRect text = QFontMetrics(label->font())
                               .boundingRect(area, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                   label->text());
        return text.intersected(area).translated(label->pos());
    }
    return w.geometry();
}

// The controls of a window that stand on one another, as "A and B overlap" (a line or two of a label's empty
// leading aside); a control that takes no mouse input (a drawing layer) covers the others on purpose.
QStringList Overlaps(const QWidget& window)
{
    QStringList found;
    QList<QWidget*> parents { const_cast<QWidget*>(&window) };
    parents += window.findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        QList<QWidget*> shown;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow() && !child->testAttribute(Qt::WA_TransparentForMouseEvents)
                && !child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_"))
                && !ShownArea(*child).isEmpty())
                shown.append(child);
        }
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (const QRect both = ShownArea(*shown[i]).intersected(ShownArea(*shown[j]));
                    both.width() > 2 && both.height() > 2)
                    found << shown[i]->objectName() + QStringLiteral(" and ") + shown[j]->objectName()
                            + QStringLiteral(" overlap");
    }
    return found;
}

class LessonWalkTest : public ShellFixture, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        const QSize screen = GetParam();
        Platform().screenSizeTwips = [screen] { return screen * 15; };
        // The machine's own fonts decide, as when the program starts.
        Platform().displayCheck = ResetAndGetDisplayCheck();
        ASSERT_NO_FATAL_FAILURE(MakeTextOnlyCourse(m_dir.path(), m_work));
        // The full course's folder of number words, where the numbers tool keeps its lists.
        QDir().mkpath(path(QStringLiteral("Numbers")));
        QDir().mkpath(screensFolder());
    }

    // The pictures of one screen size, as "1024x768".
    static QString sizeName(const QSize& screen)
    {
        return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    }

    static QString screensFolder() { return QStringLiteral(LESSON_WALK_SCREENS_DIR "/") + sizeName(GetParam()); }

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
            writeFile(QStringLiteral("Lessons/Sound/Lesson_%1/%2.wav").arg(OpenLesson).arg(k), QByteArray());
        picture();
        expectMenusBack();
    }

    // The bound only ends a hung walk: a sanitized build on a loaded machine starts many times slower.
    static bool waitFor(const std::function<bool()>& done, int ms = 60000)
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
        ASSERT_TRUE(LearnerClick(chooser().Command1(button))) << "button " << button;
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

    // Every window shown is pictured under its name (the latest picture stays, so a window is shown as it was last
    // used), and none draws a Chinese character without a glyph or cuts a label's text.
    void picture()
    {
        QApplication::processEvents();
        // The screen as the learner sees it: each window at its place, above the window that owns it.
        const QSize size = GetParam();
        QImage screen(size, QImage::Format_RGB32);
        screen.fill(Qt::black);
        QPainter painter(&screen);
        QList<Form*> shown;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* form = dynamic_cast<Form*>(top); form && form->isVisible())
                shown.append(form);
        }
        const auto owners = [](const QWidget* w) {
            int n = 0;
            for (const QWindow* owner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr; owner;
                 owner = owner->transientParent())
                ++n;
            return n;
        };
        std::stable_sort(shown.begin(), shown.end(), [&](Form* a, Form* b) { return owners(a) < owners(b); });
        QStringList names;
        for (Form* form : shown) {
            const QString name = form->Name();
            names << name;
            const QPixmap shot = form->grab();
            EXPECT_TRUE(shot.save(screensFolder() + QStringLiteral("/%1.png").arg(name)));
            const QRect place(QPoint(qRound(form->Left() / 15), qRound(form->Top() / 15)), shot.size());
            painter.drawPixmap(place.topLeft(), shot);
            EXPECT_TRUE(QRect(QPoint(), size).contains(place))
                << name.toStdString() << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
                << place.height() << " is not wholly on the screen";
        }
        painter.end();
        names.sort();
        EXPECT_TRUE(screen.save(screensFolder() + QStringLiteral("/screen-%1.png").arg(names.join(QLatin1Char('+')))));
        for (Form* form : shown) {
            const QString name = form->Name();
            QList<QWidget*> widgets { form };
            widgets += form->findChildren<QWidget*>();
            for (QWidget* w : widgets) {
                if (!w->isVisible())
                    continue;
                QStringList texts = WidgetTexts(w);
                if (w == form)
                    texts << form->windowTitle();
                if (auto* label = qobject_cast<QLabel*>(w)) {
                    EXPECT_TRUE(ShowsWholeText(*label))
                        << name.toStdString() << "." << w->objectName().toStdString() << " cuts \""
                        << label->text().toStdString() << "\" (" << w->font().family().toStdString() << ")";
                }
                if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    EXPECT_TRUE(ShowsWholeText(*button))
                        << name.toStdString() << "." << w->objectName().toStdString() << " cuts \""
                        << button->text().toStdString() << "\" (" << w->font().family().toStdString() << ")";
                }
                if (auto* header = qobject_cast<QHeaderView*>(w)) {
                    for (int section = 0; section < header->count(); ++section) {
                        EXPECT_TRUE(ShowsWholeText(*header, section))
                            << name.toStdString() << "." << w->parentWidget()->objectName().toStdString()
                            << " cuts its header \""
                            << header->model()->headerData(section, Qt::Horizontal).toString().toStdString() << "\"";
                    }
                }
                for (const QString& text : texts) {
                    const QString missing = MissingGlyphs(w->font(), text);
                    EXPECT_TRUE(missing.isEmpty())
                        << name.toStdString() << "." << w->objectName().toStdString() << " ("
                        << w->font().family().toStdString() << ") has no glyph for " << missing.toStdString();
                }
            }
            for (const QString& overlap : Overlaps(*form))
                ADD_FAILURE() << name.toStdString() << ": " << overlap.toStdString();
        }
    }

    void writeIndex()
    {
        QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Windows of the "
                                      "lesson walk</title></head>\n<body>\n");
        // Every window pictured so far, by this test or the others, at each screen size.
        for (const QString& folder : { QString(), sizeName(QSize(1024, 768)), sizeName(QSize(1280, 1024)) }) {
            const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
            if (!folder.isEmpty())
                html += QStringLiteral("<h2>%1</h2>\n").arg(folder);
            const QStringList shots = QDir(QStringLiteral(LESSON_WALK_SCREENS_DIR "/") + folder)
                                          .entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
            for (const QString& shot : shots) {
                const QString name = prefix + shot.chopped(4);
                html += QStringLiteral("<figure><img src=\"%1.png\" alt=\"%1\"><figcaption>%1</figcaption></figure>\n")
                            .arg(name);
            }
        }
        html += QStringLiteral("</body></html>\n");
        QFile index(QStringLiteral(LESSON_WALK_SCREENS_DIR "/index.html"));
        if (index.open(QIODevice::WriteOnly | QIODevice::Truncate))
            index.write(html.toUtf8());
    }

    // The chooser's rows as the progress (lesson, task) leaves them on the lesson shown: the tasks passed and the
    // one reached open, the others shut.
    void expectRows(int shown, qint16 lesson, qint16 task)
    {
        EXPECT_EQ(chooser().Combo1.ListIndex(), shown - 1);
        for (int k = 0; k <= 6; ++k) {
            const bool open = shown < lesson || (shown == lesson && k + 1 <= task) || (shown > lesson && k == 0);
            EXPECT_EQ(chooser().Command1(k).isEnabled(), open) << "lesson " << shown << " task " << k + 1;
        }
    }

    // After a pass: the window gone, the progress file at (lesson, task), the menus back with the rows and the focus
    // on the task reached (the new words after the last task).
    void expectPassed(const char* window, qint16 lesson, qint16 task)
    {
        SCOPED_TRACE(window);
        EXPECT_EQ(LoadedWindow(QString::fromLatin1(window)), nullptr);
        expectProgress(lesson, task);
        expectMenusBack();
        EXPECT_FALSE(Windows::Loaded<Dictionary>()->Visible());
        expectRows(OpenLesson, lesson, task);
        QWidget* focus = &chooser().Command1(task == 1 ? 7 : task - 1);
        EXPECT_EQ(chooser().focusWidget(), focus);
    }

    // Task 2: each character typed in pinyin as shown, key by key, and picked from the candidate line by its digit.
    void passTyping()
    {
        Typing& w = *Windows::Loaded<Typing>();
        MsgBoxRecorder boxes(vbOK);
        const int count = w.CharCount;
        ASSERT_GT(count, 0);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(w.Label1.Caption().toStdString());
            ASSERT_TRUE(w.KeYiShuRu);
            // The character is spoken half a second after it is shown.
            ASSERT_TRUE(FireTimer(w.Timer5));
            player.finish(&shared());
            QString letters = w.Label3.Caption().normalized(QString::NormalizationForm_D);
            letters.remove(QRegularExpression(QStringLiteral("[^a-z\\x{00FC}]")));
            letters.replace(QChar(0xFC), QLatin1Char('v'));
            ASSERT_FALSE(letters.isEmpty());
            for (const QChar c : letters)
                QTest::keyClick(&w, Qt::Key(Qt::Key_A + (c.unicode() - 'a')));
            if (i == 0)
                picture();
            // The candidates, nine to a page: the next page until the character is on show.
            const QString target = w.Label1.Caption();
            for (int page = 0; page < 20 && !w.Label5.Caption().contains(target); ++page)
                QTest::keyClick(&w, Qt::Key_Equal);
            const QString line = w.Label5.Caption();
            const qsizetype at = line.indexOf(QLatin1Char(' ') + target + QLatin1Char(' '));
            ASSERT_GE(at, 1) << line.toStdString();
            QTest::keyClick(&w, Qt::Key(Qt::Key_0 + line.at(at - 1).digitValue()));
            ASSERT_EQ(w.Label6.Caption(), QStringLiteral("Correct! Press any key to go to next word."));
            player.finish(&shared());
            // Any key goes on; after the last character the run is judged.
            QTest::keyClick(&w, Qt::Key_Space);
        }
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, PassText(2));
        // The window closes 200 ms after the pass box.
        ASSERT_TRUE(Windows::IsLoaded<Typing>());
        ASSERT_TRUE(FireTimer(w.Timer2));
        EXPECT_FALSE(Windows::IsLoaded<Typing>());
    }

    // Task 3: each word's meaning clicked among the options.
    void passVocabulary()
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

    // Task 4: Start, each blank filled by a click on its answer among the candidates, Done and Yes.
    void passBlanks()
    {
        Exercise3& w = *Windows::Loaded<Exercise3>();
        ASSERT_TRUE(Windows::Loaded<Result1>());
        QTest::mouseClick(&w.Command4, Qt::LeftButton);
        ASSERT_GT(BlankCount, 0);
        for (int n = 0; n < BlankCount; ++n) {
            const int k = w.Combo1.ListIndex() + 1;
            ASSERT_GE(k, 1);
            int i = 0;
            for (int j = 1; j <= 4 && i == 0; ++j) {
                if (w.Label1(j).Visible() && w.Label1(j).Caption() == Blanks(k).Correct)
                    i = j;
            }
            ASSERT_NE(i, 0) << "blank " << k;
            if (n == 0)
                picture();
            QTest::mouseClick(&w.Label1(i), Qt::LeftButton);
            EXPECT_EQ(Blanks(k).Given, Blanks(k).Correct);
        }
        MsgBoxRecorder boxes;
        boxes.queueAnswers({ vbYes, vbOK });
        QTest::mouseClick(&w.Command4, Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("Are you sure?"));
        EXPECT_EQ(boxes.boxes.at(1).text, PassText(4));
        EXPECT_FALSE(Windows::IsLoaded<Result1>());
    }

    // Task 5: Start; each sentence heard to its end and its box clicked, then Next.
    void passFindSentence()
    {
        FindSentence& w = *Windows::Loaded<FindSentence>();
        MsgBoxRecorder boxes(vbOK);
        QTest::mouseClick(&w.Command5, Qt::LeftButton);
        for (int q = 0; q < 100 && boxes.boxes.isEmpty(); ++q) {
            ASSERT_TRUE(player.isPlaying(&w.MMControl1)) << "sentence " << w.SentenceIndex;
            ASSERT_TRUE(FireTimer(w.Timer1));
            player.finish(&w.MMControl1);
            const QString heard = TextLines(w.SentenceIndex).trimmed();
            ASSERT_EQ(w.Text1(w.RightBox).Text(), heard);
            if (q == 0)
                picture();
            QTest::mouseClick(&w.Command2(w.RightBox), Qt::LeftButton);
            ASSERT_EQ(w.Label2.Caption(), QStringLiteral("Right  正确!"));
            QTest::mouseClick(&w.Command4, Qt::LeftButton);
        }
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, PassText(5));
    }

    // Task 7: each question's right answers ticked, OK, then Next.
    void passQuestions()
    {
        Question& w = *Windows::Loaded<Question>();
        MsgBoxRecorder boxes(vbOK);
        ASSERT_GT(w.QuestionCount, 0);
        for (int q = 1; q <= w.QuestionCount; ++q) {
            ASSERT_EQ(w.CurrentQuestion, q);
            const QuestionRecord& record = w.Questions.Questions(q);
            for (int k = 0; k < 4 && k < record.Count; ++k) {
                if (record.Flags(k + 1) == 1)
                    QTest::mouseClick(&w.Check2(k), Qt::LeftButton);
            }
            if (q == 1)
                picture();
            QTest::mouseClick(&w.Command2, Qt::LeftButton);
            if (!Windows::IsLoaded<Question>() || !boxes.boxes.isEmpty())
                break;
            EXPECT_EQ(w.Label3(2).Caption(), QStringLiteral("Right  正确"));
            ASSERT_EQ(w.Command2.Caption(), QStringLiteral("Next"));
            QTest::mouseClick(&w.Command2, Qt::LeftButton);
        }
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, PassText(7));
    }

    // The new words: the first shown half a second after opening, then each in turn by ">>", spoken.
    void useNewWords()
    {
        Newwords& v = *Windows::Loaded<Newwords>();
        ASSERT_TRUE(FireTimer(v.Timer1));
        ASSERT_GT(WordCount, 1);
        for (int i = 1; i <= WordCount; ++i) {
            EXPECT_EQ(v.Label1(0).Caption(), WordTable(0, i));
            EXPECT_EQ(v.Label1(2).Caption(), WordTable(1, i));
            EXPECT_EQ(v.Label3.Caption(), QStringLiteral("%1 / %2").arg(i).arg(WordCount));
            EXPECT_TRUE(player.isPlaying(&shared()));
            for (int k = 0; k < 20 && player.finish(&shared()); ++k) { }
            if (i == 1)
                picture();
            if (i < WordCount)
                QTest::mouseClick(&v.Command2, Qt::LeftButton);
        }
        QTest::mouseClick(&v.Command1, Qt::LeftButton);
        EXPECT_FALSE(Windows::IsLoaded<Newwords>());
    }

    QTemporaryDir m_work;
};

TEST_P(LessonWalkTest, LessonOneFromTheStartToTheOfferOfLessonTwo)
{
    SetRandomSource(SeededDraws(24));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    expectRows(1, 1, 1);

    // Task 1: the learner types a translation into the notepad and hands it in.
    ASSERT_NO_FATAL_FAILURE(open(0));
    {
        Text& text = *Windows::Loaded<Text>();
        Notepad& notepad = *Windows::Loaded<Notepad>();
        QTest::keyClicks(&notepad.Text1, PassingTranslation(text.Text1.Text().size()));
        picture();
        MsgBoxRecorder boxes;
        QTest::mouseClick(&text.Command1, Qt::LeftButton);
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
    expectPassed("Text", 1, 2);

    // Task 2: every new character typed and picked.
    ASSERT_NO_FATAL_FAILURE(open(1));
    ASSERT_NO_FATAL_FAILURE(passTyping());
    expectPassed("Typing", 1, 3);

    // Task 3: every meaning picked right.
    ASSERT_NO_FATAL_FAILURE(open(2));
    ASSERT_NO_FATAL_FAILURE(passVocabulary());
    expectPassed("Vocabulary", 1, 4);

    // Task 4: every blank filled right.
    ASSERT_NO_FATAL_FAILURE(open(3));
    ASSERT_NO_FATAL_FAILURE(passBlanks());
    expectPassed("Exercise3", 1, 5);

    // Task 5: every sentence found.
    ASSERT_NO_FATAL_FAILURE(open(4));
    ASSERT_NO_FATAL_FAILURE(passFindSentence());
    expectPassed("FindSentence", 1, 6);

    // Task 6: the read-aloud walk runs to the text's end on the player's ends.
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
                ASSERT_LT(++idle, 400) << "the walk stopped at " << text.Walk.ScanPos();
            }
        }
        ASSERT_FALSE(window) << "the walk did not end";
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("You have finished task 6. Let's go on to do task 7."));
    }
    expectPassed("Text", 1, 7);

    // Task 7: the questions answered; the lesson is finished and the progress moves to lesson 2.
    ASSERT_NO_FATAL_FAILURE(open(6));
    ASSERT_NO_FATAL_FAILURE(passQuestions());
    expectPassed("Question", 2, 1);

    // The new words, each shown and spoken in turn.
    ASSERT_NO_FATAL_FAILURE(open(7));
    ASSERT_NO_FATAL_FAILURE(useNewWords());
    expectProgress(2, 1);
    expectMenusBack();
    expectRows(1, 2, 1);

    // The chooser offers lesson 2: picked from the list by key, its first task open and the only one.
    chooser().Combo1.setFocus();
    QTest::keyClick(&chooser().Combo1, Qt::Key_Down);
    EXPECT_EQ(OpenLesson, 2);
    expectRows(2, 2, 1);
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(0));
    picture();
    // Started again, the program opens on lesson 2.
    ASSERT_NO_FATAL_FAILURE(startProgram());
    expectRows(2, 2, 1);
    // The task reached is red.
    EXPECT_EQ(chooser().Label2(0).ForeColor(), 0x0000FFu);
    ASSERT_NO_FATAL_FAILURE(open(0));
    EXPECT_EQ(Windows::Loaded<Text>()->Label2.Caption(), QStringLiteral("Lesson 2"));
}

TEST_P(LessonWalkTest, ListeningLessonTasksOneAndSix)
{
    SetRandomSource(SeededDraws(81));
    ASSERT_NO_FATAL_FAILURE(startProgram(81, 1));
    expectRows(81, 81, 1);
    ASSERT_NO_FATAL_FAILURE(StandInListeningLesson(m_dir.path(), 81, TextLineCount, player));

    // Task 1: the sentences listed and one heard, then a translation typed and handed in.
    ASSERT_NO_FATAL_FAILURE(open(0));
    {
        ListeningTV& tv = *Windows::Loaded<ListeningTV>();
        EXPECT_EQ(tv.Label3.Caption(), QStringLiteral("Lesson 81"));
        ASSERT_EQ(tv.SentenceTimings.size(), TextLineCount);
        ASSERT_EQ(tv.Combo2.ListCount(), 3 + TextLineCount);
        player.clearCommands();
        // The first sentence picked from the list.
        tv.Combo2.showPopup();
        QAbstractItemView* list = tv.Combo2.view();
        ASSERT_TRUE(waitFor([list] { return list->isVisible(); }));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(3, 0)).center());
        EXPECT_EQ(tv.Combo2.ListIndex(), 3);
        EXPECT_TRUE(player.isPlaying(&tv.MMControl1)) << "the first sentence is not played";
        EXPECT_EQ(player.playFrom(&tv.MMControl1), tv.SentenceTimings(1).Start);
        player.finish(&tv.MMControl1);
        QTest::keyClicks(&Windows::Loaded<Notepad>()->Text1, PassingTranslation(tv.Text1.Text().size()));
        picture();
        MsgBoxRecorder boxes;
        QTest::mouseClick(&tv.Command1, Qt::LeftButton);
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
    expectPassed("ListeningTV", 81, 2);

    // Task 6: the words walked, then every sentence twice, to the pass.
    ASSERT_NO_FATAL_FAILURE(startProgram(81, 6));
    ASSERT_NO_FATAL_FAILURE(StandInListeningLesson(m_dir.path(), 81, TextLineCount, player));
    ASSERT_NO_FATAL_FAILURE(open(5));
    {
        ListeningTV& tv = *Windows::Loaded<ListeningTV>();
        MsgBoxRecorder boxes;
        QTest::mouseClick(&tv.Command5, Qt::LeftButton);
        int sentencePlays = 0;
        for (int step = 0; step < 4000 && Windows::IsLoaded<ListeningTV>(); ++step) {
            if (step == 3)
                picture();
            if (player.isPlaying(&shared())) {
                player.finish(&shared());
            } else if (player.isPlaying(&tv.MMControl1)) {
                ++sentencePlays;
                player.finish(&tv.MMControl1);
            } else if (tv.Timer6.Running()) {
                ASSERT_TRUE(FireTimer(tv.Timer6));
            } else {
                ASSERT_TRUE(FireTimer(tv.Timer5)) << "the walk stopped at " << tv.Walk.ScanPos() << ", sentence "
                                                  << tv.SentenceNumber << ", " << sentencePlays << " plays";
            }
        }
        ASSERT_FALSE(Windows::IsLoaded<ListeningTV>()) << "the walk did not end";
        EXPECT_EQ(sentencePlays, 2 * TextLineCount);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("You have finished task 6. Let's go on to do task 7."));
    }
    expectPassed("ListeningTV", 81, 7);
}

TEST_P(LessonWalkTest, EveryToolOpensDoesItsMainActionAndCloses)
{
    // The tutor of the settings, at 127.0.0.2.
    QByteArray settings;
    for (const qint16 field : { qint16(0), qint16(127), qint16(0), qint16(0), qint16(2), qint16(TutorPort) }) {
        settings.append(char(field & 0xFF));
        settings.append(char((field >> 8) & 0xFF));
    }
    writeFile(QStringLiteral("Setting.zem"), settings);
    // A history whose messages hold emoji, which the chat rows must draw.
    writeFile(QStringLiteral("Chat.txt"), QStringLiteral("1太好了🎉\r\n0谢谢老师😀\r\n").toUtf8());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    Begin& menu = *Windows::Loaded<Begin>();
    // The settings and the about panel pictured on the way.
    QTest::mouseClick(&menu.Image3(3), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return Windows::IsLoaded<Setting>() && Windows::Loaded<Setting>()->Visible(); }));
    picture();
    QTest::mouseClick(&menu.Image3(4), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return Windows::IsLoaded<frmAbout>() && Windows::Loaded<frmAbout>()->Visible(); }));
    picture();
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
            [](FakePlayer& player) {
                SentencesSingle& sentences = *Windows::Loaded<SentencesSingle>();
                EXPECT_TRUE(waitFor([&] { return !sentences.Timer1.Enabled(); }));
                ASSERT_TRUE(sentences.Command3.isEnabled());
                // The keywords typed over the design text, then Search.
                sentences.Combo1.setFocus();
                sentences.Combo1.lineEdit()->selectAll();
                QTest::keyClicks(sentences.Combo1.lineEdit(), QStringLiteral("thank you"));
                QTest::mouseClick(&sentences.Command3, Qt::LeftButton);
                const int found = sentences.ListView1.ItemCount();
                EXPECT_GE(found, 3);
                EXPECT_EQ(sentences.Label2.Caption(), QString::number(found));
                for (int i = 0; i < found; ++i) {
                    EXPECT_TRUE(sentences.ListView1.ItemText(i, 2).contains(QStringLiteral("hank you")))
                        << sentences.ListView1.ItemText(i, 2).toStdString();
                }
                // A sentence found is shown and spoken.
                ASSERT_GT(found, 0);
                player.clearCommands();
                const QRect row = sentences.ListView1.visualItemRect(sentences.ListView1.topLevelItem(0));
                QTest::mouseClick(sentences.ListView1.viewport(), Qt::LeftButton, {}, row.center());
                EXPECT_TRUE(sentences.Text1.Text().contains(sentences.ListView1.ItemText(0, 2)));
                EXPECT_TRUE(player.lastStarted()) << "the sentence is not spoken";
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
            [this](FakePlayer&) {
                Chat& chat = *Windows::Loaded<Chat>();
                EXPECT_TRUE(waitFor([&] { return !chat.Timer2.Enabled(); }));
                FakeDatagramSocket* socket = fakeSockets->last();
                ASSERT_TRUE(socket && socket->IsBound());
                // A message typed through the input method and sent goes to the tutor of the settings.
                chat.Combo1.setFocus();
                QInputMethodEvent typed;
                typed.setCommitString(QStringLiteral("老师好"));
                QApplication::sendEvent(chat.Combo1.lineEdit(), &typed);
                QTest::mouseClick(&chat.Command1, Qt::LeftButton);
                ASSERT_EQ(socket->sent.size(), 1);
                EXPECT_EQ(FromGbk(socket->sent.at(0).data), QStringLiteral("$老师好"));
                EXPECT_EQ(socket->sent.at(0).address, Tutor);
                EXPECT_EQ(socket->sent.at(0).port, TutorPort);
                // The tutor's acknowledgement shows it in the last row, below the history.
                socket->Receive(ToGbk(QStringLiteral("#老师好")), Tutor, TutorPort);
                EXPECT_EQ(chat.Text1(11).Text(), QStringLiteral("老师好"));
                EXPECT_EQ(chat.Text1(9).Text(), QStringLiteral("太好了🎉"));
                EXPECT_TRUE(chat.Label3.Caption().isEmpty());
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

INSTANTIATE_TEST_SUITE_P(Screens, LessonWalkTest, ::testing::Values(QSize(1024, 768), QSize(1280, 1024)),
    [](const ::testing::TestParamInfo<QSize>& info) {
        return "Screen" + std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

} // namespace
