// Each task opener loads its windows after setting the activity code, stacks them as one column under the dictionary,
// shows them, focuses the task window and hides the menus; each task window's unload brings the menus back with its own
// focus rule.
#include "ShellFixture.h"

#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "core/Sound.h"
#include "drills/Exercise3.h"
#include "drills/FindSentence.h"
#include "drills/Question.h"
#include "drills/Result1.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"
#include "platform/Journal.h"
#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Expressions_Related.h"
#include "reading/ListeningTV.h"
#include "reading/Newwords.h"
#include "reading/Notepad.h"
#include "reading/Text.h"
#include "reading/WordsPanel.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"
#include "shell/ColumnPlacement.h"

#include <QRegularExpression>
#include <QTest>

namespace
{

// Journal entries without the numbers of the moves.
QStringList operations(const QStringList& entries)
{
    QStringList ops;
    for (const QString& e : entries)
        ops.append(e.startsWith(QStringLiteral("Move ")) ? e.section(QLatin1Char(' '), 0, 1) : e);
    return ops;
}

// Where a window placed at twips stands: on the nearest whole pixel.
double onPixels(float twips)
{
    return PixelsToTwips(TwipsToPixels(twips));
}

QStringList split(const char* ops)
{
    if (!*ops)
        return {};
    return QString::fromLatin1(ops).split(QLatin1Char(','));
}

Form* loadedWindow(const QString& name)
{
    if (name == QLatin1String("Text"))
        return Windows::Loaded<Text>();
    if (name == QLatin1String("ListeningTV"))
        return Windows::Loaded<ListeningTV>();
    if (name == QLatin1String("Notepad"))
        return Windows::Loaded<Notepad>();
    if (name == QLatin1String("WordsPanel"))
        return Windows::Loaded<WordsPanel>();
    if (name == QLatin1String("Expressions_Related"))
        return Windows::Loaded<Expressions_Related>();
    if (name == QLatin1String("Newwords"))
        return Windows::Loaded<Newwords>();
    if (name == QLatin1String("Typing"))
        return Windows::Loaded<Typing>();
    if (name == QLatin1String("Vocabulary"))
        return Windows::Loaded<Vocabulary>();
    if (name == QLatin1String("Exercise3"))
        return Windows::Loaded<Exercise3>();
    if (name == QLatin1String("Result1"))
        return Windows::Loaded<Result1>();
    if (name == QLatin1String("FindSentence"))
        return Windows::Loaded<FindSentence>();
    if (name == QLatin1String("Question"))
        return Windows::Loaded<Question>();
    return nullptr;
}

// Notes the windows hidden while a player had not yet been sent "Close".
class CloseWatcher : public QObject
{
public:
    CloseWatcher(const FakePlayer& player, const MMControl* control)
        : m_player(player)
        , m_control(control)
    {
    }

    QStringList hiddenBeforeClose;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Hide
            && !(m_control && m_player.commandNames(m_control).contains(QStringLiteral("Close"))))
            hiddenBeforeClose.append(static_cast<Form*>(watched)->Name());
        return false;
    }

private:
    const FakePlayer& m_player;
    const MMControl* m_control;
};

QString lessonLabel(const QString& name)
{
    if (auto* w = Windows::Loaded<Text>(); w && name == QLatin1String("Text"))
        return w->Label2.Caption();
    if (auto* w = Windows::Loaded<ListeningTV>(); w && name == QLatin1String("ListeningTV"))
        return w->Label3.Caption();
    if (auto* w = Windows::Loaded<Typing>(); w && name == QLatin1String("Typing"))
        return w->Label16.Caption();
    if (auto* w = Windows::Loaded<Vocabulary>(); w && name == QLatin1String("Vocabulary"))
        return w->Label6.Caption();
    if (auto* w = Windows::Loaded<Exercise3>(); w && name == QLatin1String("Exercise3"))
        return w->Label6.Caption();
    if (auto* w = Windows::Loaded<FindSentence>(); w && name == QLatin1String("FindSentence"))
        return w->Label6.Caption();
    if (auto* w = Windows::Loaded<Question>(); w && name == QLatin1String("Question"))
        return w->Label6.Caption();
    if (auto* w = Windows::Loaded<Newwords>(); w && name == QLatin1String("Newwords"))
        return w->Label11.Caption();
    return QStringLiteral("(not loaded)");
}

// One row of the lesson chooser: its button, the task window and what opening it does.
struct Opener {
    int button;
    qint16 code;
    bool hideExamplesAfter;
    const char* window;
    const char* companion; // below the task window, or empty
    const char* ops;
};

const Opener Openers[] = {
    { 0, 1, false, "Text", "WordsPanel",
        "Load Notepad,Load Text,Load WordsPanel,Move Text,Show Text,Move WordsPanel,Move Dictionary,Show Dictionary,"
        "Move Notepad,Show WordsPanel,Show Notepad,Focus Text,Hide Begin1,Hide Begin" },
    { 1, 2, false, "Typing", "Expressions_Related",
        "Load Typing,Load Expressions_Related,Move Typing,Show Typing,Move Expressions_Related,"
        "Show Expressions_Related,Move Dictionary,Show Dictionary,Focus Typing,Hide Begin1,Hide Begin" },
    { 2, 3, false, "Vocabulary", "",
        "Load Vocabulary,Move Vocabulary,Show Vocabulary,Move Dictionary,Show Dictionary,Focus Vocabulary,"
        "Hide Begin1,Hide Begin" },
    { 3, 4, true, "Exercise3", "Result1",
        "Load Exercise3,Load Result1,Move Exercise3,Show Exercise3,Move Dictionary,Show Dictionary,Move Result1,"
        "Show Result1,Focus Exercise3,Hide Begin1,Hide Begin" },
    { 4, 5, true, "FindSentence", "",
        "Load FindSentence,Move FindSentence,Show FindSentence,Move Dictionary,Show Dictionary,Focus FindSentence,"
        "Hide Begin1,Hide Begin" },
    { 5, 6, false, "Text", "Expressions_Related",
        "Load Text,Load Expressions_Related,Move Text,Show Text,Move Dictionary,Show Dictionary,"
        "Move Expressions_Related,Show Expressions_Related,Focus Text,Hide Begin1,Hide Begin" },
    { 6, 7, true, "Question", "",
        "Load Question,Move Question,Show Question,Move Dictionary,Show Dictionary,Focus Question,Hide Begin1,"
        "Hide Begin" },
    { 7, 8, false, "Newwords", "Expressions_Related",
        "Load Newwords,Load Expressions_Related,Move Newwords,Show Newwords,Move Dictionary,Show Dictionary,"
        "Move Expressions_Related,Show Expressions_Related,Focus Newwords,Hide Begin1,Hide Begin" },
};

} // namespace

class OpenersTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        makeLessonFolders();
        LessonTitles.resize(140);
        for (int n = 1; n <= 140; ++n)
            LessonTitles(n) = QStringLiteral("Title %1").arg(n);

        // The program as the start-up leaves it: backdrop, main menu, dictionary loaded
        // hidden, the chooser shown on the lesson reached.
        Background& backdrop = Windows::Load<Background>();
        backdrop.Timer1.setEnabled(false);
        backdrop.Timer4.setEnabled(false);
        backdrop.Show();
        Begin& menu = Windows::Load<Begin>();
        menu.Timer1.setEnabled(false);
        menu.Move(1905, 1165);
        menu.Show(&backdrop);
        Windows::Load<Dictionary>();
        menu.Timer2_Timer();
    }

    Begin1& chooser() { return *Windows::Loaded<Begin1>(); }
    Background& backdrop() { return *Windows::Loaded<Background>(); }
    Dictionary& dictionary() { return *Windows::Loaded<Dictionary>(); }

    // Opens lesson n in the chooser with the progress at (lesson, task).
    void pick(int n, qint16 lesson, qint16 task)
    {
        ProgressLesson = lesson;
        ProgressTask = task;
        chooser().Combo1.setListIndex(n - 1);
    }

    // A lesson whose words bring new characters, so the typing task has something to ask.
    static void giveNewWords()
    {
        WordTable.clear();
        WordTable.appendEntry({ QStringLiteral("你好"), QStringLiteral("hello"), QStringLiteral("n.i3 h.ao3") });
        WordCount = 1;
    }

    void open(int button)
    {
        ASSERT_TRUE(chooser().Command1(button).isEnabled()) << "button " << button;
        chooser().Command1(button).click();
    }

    void expectMenusHidden()
    {
        EXPECT_FALSE(chooser().Visible());
        EXPECT_FALSE(Windows::Loaded<Begin>()->Visible());
    }

    void expectMenusBack()
    {
        EXPECT_TRUE(chooser().Visible());
        EXPECT_TRUE(Windows::Loaded<Begin>()->Visible());
        EXPECT_FALSE(dictionary().Visible());
    }
};

TEST_F(OpenersTest, EachOpenerLoadsPlacesAndShowsInItsOrder)
{
    for (const Opener& o : Openers) {
        SCOPED_TRACE(o.window);
        pick(12, 12, 7);
        giveNewWords();
        HideExamples = true;
        StartJournal();
        open(o.button);
        StopJournal();

        EXPECT_EQ(operations(JournalEntries()), split(o.ops));
        EXPECT_EQ(CurrentTask, o.code);
        EXPECT_EQ(HideExamples, o.hideExamplesAfter);
        EXPECT_EQ(lessonLabel(QString::fromLatin1(o.window)), QStringLiteral("Lesson 12"));
        expectMenusHidden();
        Form* T = loadedWindow(QString::fromLatin1(o.window));
        ASSERT_TRUE(T);
        EXPECT_TRUE(T->Visible());
        EXPECT_TRUE(dictionary().Visible());

        ASSERT_TRUE(Windows::Unload(T));
        expectMenusBack();
    }
}

TEST_F(OpenersTest, LoadsSeeTheActivityCodeAlreadySet)
{
    // The typing window's notice shows what its load sees.
    qint16 taskSeen = -1;
    bool examplesHiddenSeen = true;
    {
        MsgBoxRecorder restoresTheGuard;
        SetMsgBoxResponder([&](const QString&, int, const QString&) {
            taskSeen = CurrentTask;
            examplesHiddenSeen = HideExamples;
            return int(vbOK);
        });
        pick(12, 12, 7);
        WordTable.clear();
        WordCount = 0;
        HideExamples = true;
        open(1);
    }
    EXPECT_EQ(taskSeen, 2);
    EXPECT_FALSE(examplesHiddenSeen);
    Windows::Unload<Typing>();
}

TEST_F(OpenersTest, TaskOneColumnStacksNotepadDictionaryTextAndWordList)
{
    pick(12, 12, 1);
    chooser().OpenTask1();
    Text& R = *Windows::Loaded<Text>();
    Notepad& N = *Windows::Loaded<Notepad>();
    WordsPanel& B = *Windows::Loaded<WordsPanel>();
    Dictionary& D = dictionary();

    const auto p = ColumnPlacement::TaskWindow(
        15360, 11520, float(R.Width()), float(R.Height()), float(D.Height()), float(B.Height()), float(N.Height()));
    EXPECT_DOUBLE_EQ(R.Left(), onPixels(p.Left));
    EXPECT_DOUBLE_EQ(R.Top(), onPixels(p.Top));
    for (Form* f : { static_cast<Form*>(&N), static_cast<Form*>(&D), static_cast<Form*>(&B) })
        EXPECT_DOUBLE_EQ(f->Left(), R.Left()) << f->Name().toStdString();
    EXPECT_DOUBLE_EQ(B.Top(), R.Top() + R.Height() + 15);
    EXPECT_DOUBLE_EQ(D.Top(), R.Top() - D.Height() - 15);
    EXPECT_DOUBLE_EQ(N.Top(), D.Top() - N.Height() - 15);
    EXPECT_DOUBLE_EQ(N.Width(), R.Width());
    for (Form* f : { static_cast<Form*>(&N), static_cast<Form*>(&D), static_cast<Form*>(&R), static_cast<Form*>(&B) }) {
        EXPECT_TRUE(f->Visible()) << f->Name().toStdString();
        EXPECT_EQ(f->parentWidget(), nullptr);
        ASSERT_TRUE(f->windowHandle());
        EXPECT_EQ(f->windowHandle()->transientParent(), backdrop().windowHandle()) << f->Name().toStdString();
    }
}

TEST_F(OpenersTest, DrillColumnsStandUnderTheDictionaryWithTheirCompanionBelow)
{
    struct Case {
        int button;
        const char* window;
        const char* companion;
    } cases[] = {
        { 1, "Typing", "Expressions_Related" },
        { 2, "Vocabulary", "" },
        { 3, "Exercise3", "Result1" },
        { 4, "FindSentence", "" },
        { 5, "Text", "Expressions_Related" },
        { 6, "Question", "" },
        { 7, "Newwords", "Expressions_Related" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        pick(12, 12, 7);
        giveNewWords();
        open(c.button);
        Form& T = *loadedWindow(QString::fromLatin1(c.window));
        Form* B = loadedWindow(QString::fromLatin1(c.companion));
        Dictionary& D = dictionary();
        const auto p = ColumnPlacement::TaskWindow(
            15360, 11520, float(T.Width()), float(T.Height()), float(D.Height()), B ? float(B->Height()) : 0, 0);
        EXPECT_DOUBLE_EQ(T.Left(), onPixels(p.Left));
        EXPECT_DOUBLE_EQ(T.Top(), onPixels(p.Top));
        EXPECT_DOUBLE_EQ(D.Left(), T.Left());
        EXPECT_DOUBLE_EQ(D.Top(), T.Top() - D.Height() - 15);
        if (B) {
            EXPECT_DOUBLE_EQ(B->Left(), T.Left());
            EXPECT_DOUBLE_EQ(B->Top(), T.Top() + T.Height() + 15);
            EXPECT_TRUE(B->Visible());
        }
        EXPECT_EQ(T.windowHandle()->transientParent(), backdrop().windowHandle());
        Windows::Unload(&T);
    }
}

TEST_F(OpenersTest, ListPositionChoosesTheReadingWindow)
{
    struct Case {
        int listIndex;
        int button;
        bool listening;
    } cases[] = {
        { 0, 0, false },
        { 79, 0, false },
        { 80, 0, true },
        { 139, 0, true },
        { 79, 5, false },
        { 80, 5, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listIndex);
        SCOPED_TRACE(c.button);
        pick(c.listIndex + 1, 140, 7);
        open(c.button);
        EXPECT_EQ(Windows::IsLoaded<ListeningTV>(), c.listening);
        EXPECT_EQ(Windows::IsLoaded<Text>(), !c.listening);
        EXPECT_EQ(lessonLabel(c.listening ? QStringLiteral("ListeningTV") : QStringLiteral("Text")),
            QStringLiteral("Lesson %1").arg(c.listIndex + 1));
        if (c.listening)
            Windows::Unload<ListeningTV>();
        else
            Windows::Unload<Text>();
    }

    // The choice follows the list, not the open lesson; no selection counts as a text lesson.
    pick(90, 140, 7);
    chooser().Combo1.setListIndex(-1);
    chooser().OpenTask6();
    EXPECT_TRUE(Windows::IsLoaded<Text>());
    EXPECT_EQ(Windows::Loaded<Text>()->Label2.Caption(), QStringLiteral("Lesson 90"));
}

TEST_F(OpenersTest, TaskOnePlaysTheFirstLineOfATextLessonAfterTheFocusMove)
{
    pick(12, 12, 1);
    player.clearCommands();
    open(0);
    const QList<MMCommandRecord> commands = player.commands(&backdrop().MMControl1);
    ASSERT_EQ(commands.size(), 3);
    EXPECT_EQ(commands.at(0).command, QStringLiteral("Close"));
    EXPECT_EQ(commands.at(1).command, QStringLiteral("Open"));
    EXPECT_EQ(commands.at(1).fileName, AppFolder + QStringLiteral("Lessons/Sound/Lesson_12/1.wav"));
    EXPECT_EQ(commands.at(2).command, QStringLiteral("Play"));
    EXPECT_EQ(SoundCallbackCode, 0);
    EXPECT_TRUE(player.isPlaying(&backdrop().MMControl1));
    Windows::Unload<Text>();

    // A missing recording stops nothing: the column stands and the menus are hidden.
    player.setMissing(AppFolder + QStringLiteral("Lessons/Sound/Lesson_12/1.wav"));
    pick(12, 12, 1);
    open(0);
    EXPECT_TRUE(Windows::Loaded<Text>()->Visible());
    expectMenusHidden();
    Windows::Unload<Text>();

    // A TV play starts no sound; task 6 neither.
    pick(81, 81, 7);
    player.clearCommands();
    open(0);
    Windows::Unload<ListeningTV>();
    pick(12, 12, 7);
    open(5);
    Windows::Unload<Text>();
    for (const auto& entry : player.allCommands())
        EXPECT_NE(entry.record.command, QStringLiteral("Play")) << entry.record.fileName.toStdString();
}

TEST_F(OpenersTest, NotepadTextIsBoldExactlyWhenTheReadingWindowsIs)
{
    for (bool bold : { false, true }) {
        for (int lesson : { 12, 90 }) {
            SCOPED_TRACE(lesson);
            pick(lesson, lesson, 1);
            // Loaded beforehand, the reading window keeps its text box's look.
            if (lesson < 81)
                Windows::Load<Text>().Text1.setFontBold(bold);
            else
                Windows::Load<ListeningTV>().Text1.setFontBold(bold);
            open(0);
            EXPECT_EQ(Windows::Loaded<Notepad>()->Text1.FontBold(), bold);
            if (lesson < 81)
                Windows::Unload<Text>();
            else
                Windows::Unload<ListeningTV>();
            EXPECT_FALSE(Windows::IsLoaded<Notepad>());
        }
    }
}

TEST_F(OpenersTest, TaskSixShowsTheHeadingPictureOnTheReadingWindowOnly)
{
    for (int lesson : { 12, 90 }) {
        SCOPED_TRACE(lesson);
        pick(lesson, lesson, 7);
        open(5);
        Form* R = lesson < 81 ? static_cast<Form*>(Windows::Loaded<Text>()) : Windows::Loaded<ListeningTV>();
        ASSERT_TRUE(R);
        EXPECT_FALSE(R->Picture().isNull());
        EXPECT_TRUE(samePicture(R->Picture(), backdrop().Image1.Picture()));
        Windows::Unload(R);

        // Opened anew for task 1, the window has its own picture again.
        open(0);
        R = lesson < 81 ? static_cast<Form*>(Windows::Loaded<Text>()) : Windows::Loaded<ListeningTV>();
        EXPECT_TRUE(R->Picture().isNull());
        Windows::Unload(R);
    }
}

TEST_F(OpenersTest, ClosingATaskWindowBringsTheMenusBackWithItsFocusRule)
{
    struct Case {
        int button;
        int lesson;
        const char* window;
        const char* closes; // the player closed: shared, own or none
        const char* ops;
        int focus; // -1: the focus stays where it was
        const char* beforeClose; // the dictionary and companions hidden before the player's "Close"
    } cases[] = {
        { 0, 12, "Text", "shared",
            "Unload WordsPanel,Unload Notepad,Hide Dictionary,Show Begin,Show Begin1,Unload Text", 4,
            "WordsPanel,Notepad" },
        { 0, 90, "ListeningTV", "own",
            "Unload WordsPanel,Unload Notepad,Hide Dictionary,Show Begin,Show Begin1,Unload ListeningTV", 4,
            "WordsPanel,Notepad" },
        { 5, 12, "Text", "shared", "Unload Expressions_Related,Hide Dictionary,Show Begin,Show Begin1,Unload Text", 4,
            "Expressions_Related" },
        { 5, 90, "ListeningTV", "own",
            "Unload Expressions_Related,Hide Dictionary,Show Begin,Show Begin1,Unload ListeningTV", 4,
            "Expressions_Related" },
        { 1, 12, "Typing", "shared", "Hide Dictionary,Unload Expressions_Related,Show Begin,Show Begin1,Unload Typing",
            4, "Dictionary,Expressions_Related" },
        { 2, 12, "Vocabulary", "shared", "Hide Dictionary,Show Begin,Show Begin1,Unload Vocabulary", 4, "" },
        { 3, 12, "Exercise3", "none", "Unload Result1,Hide Dictionary,Show Begin,Show Begin1,Unload Exercise3", 4,
            "Result1,Dictionary" },
        { 4, 12, "FindSentence", "own", "Hide Dictionary,Show Begin,Show Begin1,Unload FindSentence", 4, "Dictionary" },
        { 6, 12, "Question", "shared", "Hide Dictionary,Show Begin,Show Begin1,Unload Question", 7, "Dictionary" },
        { 7, 12, "Newwords", "shared",
            "Hide Dictionary,Unload Expressions_Related,Show Begin,Show Begin1,Unload Newwords", -1, "Dictionary" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        SCOPED_TRACE(c.lesson);
        // Every row open; then the learner at task 5, with the focus off that task's button.
        pick(c.lesson, 140, 5);
        giveNewWords();
        chooser().Command1(0).SetFocus();
        open(c.button);
        ProgressLesson = 12;
        Form* T = loadedWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(T);
        MMControl* own = nullptr;
        if (auto* w = Windows::Loaded<ListeningTV>())
            own = &w->MMControl1;
        if (auto* w = Windows::Loaded<FindSentence>())
            own = &w->MMControl1;
        player.clearCommands();
        HideExamples = true;
        SoundCallbackCode = 2;
        const QString closes = QString::fromLatin1(c.closes);
        CloseWatcher watcher(player,
            closes == QLatin1String("shared") ? &backdrop().MMControl1
                                              : (closes == QLatin1String("own") ? own : nullptr));
        for (const char* name : { "Dictionary", "Notepad", "WordsPanel", "Expressions_Related", "Result1" }) {
            if (Form* w = QLatin1String(name) == QLatin1String("Dictionary") ? Windows::Loaded<Dictionary>()
                                                                             : loadedWindow(QString::fromLatin1(name)))
                w->installEventFilter(&watcher);
        }
        StartJournal();
        ASSERT_TRUE(Windows::Unload(T));
        StopJournal();
        dictionary().removeEventFilter(&watcher);
        EXPECT_EQ(watcher.hiddenBeforeClose, split(c.beforeClose));

        EXPECT_EQ(operations(JournalEntries()), split(c.ops));
        EXPECT_EQ(CurrentTask, 0);
        expectMenusBack();
        const QStringList shared = player.commandNames(&backdrop().MMControl1);
        const QStringList ownCommands = own ? player.commandNames(own) : QStringList();
        EXPECT_EQ(shared.contains(QStringLiteral("Close")), QLatin1String(c.closes) == QLatin1String("shared"));
        EXPECT_EQ(ownCommands.contains(QStringLiteral("Close")), QLatin1String(c.closes) == QLatin1String("own"));
        QWidget* expected = c.focus >= 0 ? &chooser().Command1(c.focus) : &chooser().Command1(0);
        EXPECT_EQ(chooser().focusWidget(), expected);
        const bool examplesReset = QString::fromLatin1(c.window).contains(
            QRegularExpression(QStringLiteral("^(Exercise3|FindSentence|Question)$")));
        EXPECT_EQ(HideExamples, !examplesReset);
    }
}

TEST_F(OpenersTest, VocabularyDrillResetsItsSoundCodeAndMarksItselfOpen)
{
    pick(12, 12, 3);
    open(2);
    EXPECT_TRUE(VocabularyDrillOpen);
    SoundCallbackCode = 15;
    MsgBoxRecorder leave(vbCancel);
    Windows::Unload<Vocabulary>();
    EXPECT_FALSE(VocabularyDrillOpen);
    EXPECT_EQ(SoundCallbackCode, 0);
}

TEST_F(OpenersTest, ProgressOutsideTheTaskRowsMovesNoFocus)
{
    for (qint16 task : { qint16(0), qint16(8), qint16(-3), qint16(32767) }) {
        SCOPED_TRACE(task);
        pick(12, 12, 7);
        giveNewWords();
        chooser().Command1(0).SetFocus();
        open(1);
        ProgressTask = task;
        Windows::Unload<Typing>();
        expectMenusBack();
        EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(0));
    }
}

TEST_F(OpenersTest, TypingWithoutNewCharactersSaysSoAndClosesItself)
{
    MsgBoxRecorder boxes;
    pick(12, 12, 2);
    WordTable.clear();
    WordCount = 0;
    open(1);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("There is no new Chinese characters in this lesson."));
    EXPECT_EQ(boxes.boxes.at(0).style, int(vbInformation));
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Notice"));

    // The opener runs to its end; the window closes 200 ms later.
    Typing& typing = *Windows::Loaded<Typing>();
    EXPECT_TRUE(typing.Visible());
    expectMenusHidden();
    EXPECT_TRUE(typing.Timer2.Enabled());
    EXPECT_EQ(typing.Timer2.Interval(), 200);
    typing.Timer2_Timer();
    EXPECT_FALSE(Windows::IsLoaded<Typing>());
    EXPECT_FALSE(Windows::IsLoaded<Expressions_Related>());
    expectMenusBack();
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(1));
}

TEST_F(OpenersTest, EscClosesTheWindowsThatTakeIt)
{
    struct Case {
        int button;
        int lesson;
        const char* window;
        bool closes;
    } cases[] = {
        { 0, 12, "Text", true },
        { 0, 90, "ListeningTV", false },
        { 1, 12, "Typing", true },
        { 2, 12, "Vocabulary", true },
        { 3, 12, "Exercise3", true },
        { 4, 12, "FindSentence", true },
        { 6, 12, "Question", false },
        { 7, 12, "Newwords", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        pick(c.lesson, 140, 7);
        giveNewWords();
        open(c.button);
        Form* T = loadedWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(T);
        QTest::keyClick(T, Qt::Key_Escape);
        EXPECT_EQ(Windows::IsLoaded<Dictionary>() && !dictionary().Visible(), c.closes);
        EXPECT_EQ(loadedWindow(QString::fromLatin1(c.window)) == nullptr, c.closes);
        if (!c.closes)
            Windows::Unload(T);
    }
}

TEST_F(OpenersTest, ReadingWindowsAnswerTheEndOfASyllableQueueWhileLoaded)
{
    pick(12, 12, 6);
    open(5);
    Text& text = *Windows::Loaded<Text>();
    ASSERT_EQ(CurrentTask, 6);
    ASSERT_TRUE(HasQueueEndStep(QueueEndText));
    EXPECT_EQ(text.Command5.Caption(), QStringLiteral("Start"));
    PlayNextSyllable(); // an empty queue ends at once
    EXPECT_FALSE(text.Timer5.Enabled());
    text.Command5.setCaption(QStringLiteral("Stop"));
    PlayNextSyllable();
    EXPECT_TRUE(text.Timer5.Enabled());
    EXPECT_EQ(text.Timer5.Interval(), 3000);
    text.Timer5_Timer();
    EXPECT_FALSE(text.Timer5.Enabled());
    Windows::Unload(&text);
    EXPECT_FALSE(HasQueueEndStep(QueueEndText));

    pick(90, 90, 6);
    open(5);
    ListeningTV& tv = *Windows::Loaded<ListeningTV>();
    ASSERT_TRUE(HasQueueEndStep(QueueEndListening));
    EXPECT_EQ(tv.Command5.Caption(), QStringLiteral("Playback"));
    PlayNextSyllable();
    EXPECT_FALSE(tv.Timer6.Enabled());
    tv.Command5.setCaption(QStringLiteral("Stop"));
    PlayNextSyllable();
    EXPECT_TRUE(tv.Timer6.Enabled());
    EXPECT_EQ(tv.Timer6.Interval(), 3000);
    tv.Timer6_Timer();
    EXPECT_FALSE(tv.Timer6.Enabled());
    Windows::Unload(&tv);
    EXPECT_FALSE(HasQueueEndStep(QueueEndListening));
}
