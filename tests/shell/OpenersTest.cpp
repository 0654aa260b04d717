// Each task opener loads its windows after setting the activity code, stacks them as one column under the dictionary,
// shows them and focuses the task window and hides the menus.
#include "support/ChooserFixture.h"

#include "support/LoadedWindow.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "drills/Exercise3.h"
#include "drills/FindSentence.h"
#include "drills/Question.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"
#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/ListeningTV.h"
#include "reading/Newwords.h"
#include "reading/Notepad.h"
#include "reading/Text.h"
#include "reading/WordsPanel.h"
#include "shell/Background.h"
#include "shell/Begin1.h"
#include "shell/ColumnPlacement.h"
#include "shell/HeadingPicture.h"

#include <QImage>

#include <functional>
#include <map>

namespace
{

// Where a window placed at twips stands: on the nearest whole pixel.
double onPixels(float twips)
{
    // Rounding through TwipsToPixels and back gives the twips value of the pixel the window really
    // lands on, so a position from ColumnPlacement can be compared exactly with EXPECT_DOUBLE_EQ.
    return PixelsToTwips(TwipsToPixels(twips));
}

// The caption that shows the lesson on each task window.
QString lessonLabel(const QString& name)
{
    // Each task window keeps its lesson caption on a differently named label, so the map pairs a
    // window name with a reader that casts the Form to its own class; being static, it is built
    // once on the first call.
    static const std::map<QString, std::function<QString(Form&)>> labels = {
        { QStringLiteral("Text"), [](Form& f) { return static_cast<Text&>(f).Label2.Caption(); } },
        { QStringLiteral("ListeningTV"), [](Form& f) { return static_cast<ListeningTV&>(f).Label3.Caption(); } },
        { QStringLiteral("Typing"), [](Form& f) { return static_cast<Typing&>(f).Label16.Caption(); } },
        { QStringLiteral("Vocabulary"), [](Form& f) { return static_cast<Vocabulary&>(f).Label6.Caption(); } },
        { QStringLiteral("Exercise3"), [](Form& f) { return static_cast<Exercise3&>(f).Label6.Caption(); } },
        { QStringLiteral("FindSentence"), [](Form& f) { return static_cast<FindSentence&>(f).Label6.Caption(); } },
        { QStringLiteral("Question"), [](Form& f) { return static_cast<Question&>(f).Label6.Caption(); } },
        { QStringLiteral("Newwords"), [](Form& f) { return static_cast<Newwords&>(f).Label11.Caption(); } },
    };
    Form* window = LoadedWindow(name);
    const auto label = labels.find(name);
    // A window that is not loaded, or a name with no reader such as a companion like "WordsPanel",
    // yields "(not loaded)", so a comparison with "Lesson 12" fails with a readable value instead
    // of dereferencing null.
    return window && label != labels.end() ? label->second(*window) : QStringLiteral("(not loaded)");
}

// One row of the lesson chooser: its button, the task window and what opening it does.
struct Opener {
    // Index into the chooser's Command1 buttons, passed both to open() and to Command1() when the
    // key is pressed.
    int button;
    // Value CurrentTask must hold after the opener ran; in this table it is always one above the
    // button index.
    qint16 code;
    // HideExamples as expected after opening, given that each test round sets it true before the
    // click.
    bool hideExamplesAfter;
    const char* window;
    const char* companion; // below the task window, or empty
    // Comma-separated journal operations; split turns them into the ordered list compared with
    // what the journal recorded between StartJournal and StopJournal.
    const char* ops;
};

// In every row the loads come first, the task window is moved and shown before the dictionary,
// focus goes to the task window, and Begin1 then Begin are hidden last; only the first row, for
// button 0, loads a Notepad and moves four windows.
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

using OpenersTest = ChooserFixture;

// For every opener the journal holds only the click, then the task code, the examples flag, the
// lesson label, the menus and the visibility of the task window and dictionary are checked.
TEST_F(OpenersTest, EachOpenerLoadsPlacesAndShowsInItsOrder)
{
    for (const Opener& o : Openers) {
        SCOPED_TRACE(o.window);
        // Picking again and giving new words each round, then forcing HideExamples true, gives
        // every opener the same starting state whatever the previous round left.
        pick(12, 12, 7);
        giveNewWords();
        HideExamples = true;
        // The learner clicks once the menus are back on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Windows::Loaded<Begin>()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser()));
        // The journal starts only after the waits, so exposure events of the menus do not enter
        // the compared list.
        StartJournal();
        open(o.button);
        StopJournal();

        // Whole ordered lists are compared, so an extra, missing or reordered step fails the row.
        EXPECT_EQ(operations(JournalEntries()), split(o.ops));
        EXPECT_EQ(CurrentTask, o.code);
        EXPECT_EQ(HideExamples, o.hideExamplesAfter);
        // pick(12, 12, 7) selects lesson 12, so every task window's label must read "Lesson 12".
        EXPECT_EQ(lessonLabel(QString::fromLatin1(o.window)), QStringLiteral("Lesson 12"));
        expectMenusHidden();
        Form* T = LoadedWindow(QString::fromLatin1(o.window));
        ASSERT_TRUE(T);
        EXPECT_TRUE(T->Visible());
        EXPECT_TRUE(dictionary().Visible());

        // Unloading the task window must bring the menus back, which the next round's waits for
        // exposure rely on.
        ASSERT_TRUE(Windows::Unload(T));
        expectMenusBack();
    }
}

// The keyboard path must open the same window as a click, for every button in the table.
TEST_F(OpenersTest, EnterOnTheFocusedButtonOpensItsTask)
{
    for (const Opener& o : Openers) {
        SCOPED_TRACE(o.window);
        pick(12, 12, 7);
        giveNewWords();
        // The button is given focus first so that Return reaches a button that holds the focus, as
        // a learner's key press would.
        chooser().Command1(o.button).setFocus();
        QTest::keyClick(&chooser().Command1(o.button), Qt::Key_Return);
        Form* T = LoadedWindow(QString::fromLatin1(o.window));
        ASSERT_TRUE(T);
        EXPECT_TRUE(T->Visible());
        expectMenusHidden();
        ASSERT_TRUE(Windows::Unload(T));
    }
}

// A notice shown during the Typing window's load reveals what CurrentTask and HideExamples were at
// that moment.
TEST_F(OpenersTest, LoadsSeeTheActivityCodeAlreadySet)
{
    // The typing window's notice shows what its load sees.
    qint16 taskSeen = -1;
    bool examplesHiddenSeen = true;
    {
        // The block bounds the recorder and its responder, so they end before the expectations
        // run.
        MsgBoxRecorder restoresTheGuard;
        // The responder runs inside the load's notice, so the values it copies are the ones the
        // load sees.
        SetMsgBoxResponder([&](const QString&, int, const QString&) {
            taskSeen = CurrentTask;
            examplesHiddenSeen = HideExamples;
            return int(vbOK);
        });
        pick(12, 12, 7);
        // With an empty word table and a zero count the Typing load shows its notice; otherwise
        // taskSeen would stay -1.
        WordTable.clear();
        WordCount = 0;
        HideExamples = true;
        open(1);
    }
    // 2 is Typing's code in the table and false its examples flag after opening, so both were
    // already set when Load Typing ran.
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

    // The last three arguments are the heights of the dictionary, the word list and the notepad,
    // the windows stacked above and below the text window.
    const auto p = ColumnPlacement::TaskWindow(
        15360, 11520, float(R.Width()), float(R.Height()), float(D.Height()), float(B.Height()), float(N.Height()));
    EXPECT_DOUBLE_EQ(R.Left(), onPixels(p.Left));
    EXPECT_DOUBLE_EQ(R.Top(), onPixels(p.Top));
    for (Form* f : { static_cast<Form*>(&N), static_cast<Form*>(&D), static_cast<Form*>(&B) })
        EXPECT_DOUBLE_EQ(f->Left(), R.Left()) << f->Name().toStdString();
    // Neighbours stand a gap of 15 apart; top to bottom the column is Notepad, Dictionary, Text,
    // WordsPanel.
    EXPECT_DOUBLE_EQ(B.Top(), R.Top() + R.Height() + 15);
    EXPECT_DOUBLE_EQ(D.Top(), R.Top() - D.Height() - 15);
    EXPECT_DOUBLE_EQ(N.Top(), D.Top() - N.Height() - 15);
    // Only the notepad is required to match the text window's width.
    EXPECT_DOUBLE_EQ(N.Width(), R.Width());
    for (Form* f : { static_cast<Form*>(&N), static_cast<Form*>(&D), static_cast<Form*>(&R), static_cast<Form*>(&B) }) {
        EXPECT_TRUE(f->Visible()) << f->Name().toStdString();
        // Each window is top-level, without a parent widget, yet transient for the backdrop's
        // window, which keeps it with the backdrop.
        EXPECT_EQ(f->parentWidget(), nullptr);
        ASSERT_TRUE(f->windowHandle());
        EXPECT_EQ(f->windowHandle()->transientParent(), backdrop().windowHandle()) << f->Name().toStdString();
    }
}

// The drill rows differ from task 1 only in having no notepad and at most one companion, so 0 is
// passed for the notepad height.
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
        Form& T = *LoadedWindow(QString::fromLatin1(c.window));
        // For an empty companion name a null result is taken as no window below, and 0 goes in as
        // its height.
        Form* B = LoadedWindow(QString::fromLatin1(c.companion));
        Dictionary& D = dictionary();
        const auto p = ColumnPlacement::TaskWindow(
            15360, 11520, float(T.Width()), float(T.Height()), float(D.Height()), B ? float(B->Height()) : 0, 0);
        EXPECT_DOUBLE_EQ(T.Left(), onPixels(p.Left));
        EXPECT_DOUBLE_EQ(T.Top(), onPixels(p.Top));
        EXPECT_DOUBLE_EQ(D.Left(), T.Left());
        // The dictionary stands above the task window with the same gap of 15 as in task 1.
        EXPECT_DOUBLE_EQ(D.Top(), T.Top() - D.Height() - 15);
        if (B) {
            EXPECT_DOUBLE_EQ(B->Left(), T.Left());
            EXPECT_DOUBLE_EQ(B->Top(), T.Top() + T.Height() + 15);
            EXPECT_TRUE(B->Visible());
        }
        EXPECT_EQ(T.windowHandle()->transientParent(), backdrop().windowHandle());
        // Unloading ends the round so the next opener starts with no task window.
        Windows::Unload(&T);
    }
}

// Indexes 79 and 80 bracket the boundary: 0 to 79 open Text and 80 and on open ListeningTV, for
// button 0 and for button 5 alike.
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
        // The lesson picked is one above the list index, so the label must read listIndex + 1,
        // e.g. 80 gives "Lesson 81".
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
    // At list position 89 lesson 90 would open ListeningTV, so Text here shows that the cleared
    // list, not the lesson, decides.
    chooser().Combo1.setListIndex(-1);
    chooser().OpenTask6();
    EXPECT_TRUE(Windows::IsLoaded<Text>());
    // The caption still names the open lesson, 90, even though a Text window shows it.
    EXPECT_EQ(Windows::Loaded<Text>()->Label2.Caption(), QStringLiteral("Lesson 90"));
}

TEST_F(OpenersTest, TaskOnePlaysTheFirstLineOfATextLessonAfterTheFocusMove)
{
    pick(12, 12, 1);
    player.clearCommands();
    open(0);
    // Only commands sent to the backdrop's MMControl1 count: exactly Close, Open of the lesson's
    // first recording, then Play.
    const QList<MMCommandRecord> commands = player.commands(&backdrop().MMControl1);
    ASSERT_EQ(commands.size(), 3);
    EXPECT_EQ(commands.at(0).command, QStringLiteral("Close"));
    EXPECT_EQ(commands.at(1).command, QStringLiteral("Open"));
    // The file is the lesson's first recording under AppFolder: Lessons/Sound/Lesson_12/1.wav.
    EXPECT_EQ(commands.at(1).fileName, AppFolder + QStringLiteral("Lessons/Sound/Lesson_12/1.wav"));
    EXPECT_EQ(commands.at(2).command, QStringLiteral("Play"));
    EXPECT_EQ(SoundCallbackCode, 0);
    EXPECT_TRUE(player.isPlaying(&backdrop().MMControl1));
    Windows::Unload<Text>();

    // A missing recording stops nothing: the column stands and the menus are hidden.
    player.setMissing(AppFolder + QStringLiteral("Lessons/Sound/Lesson_12/1.wav"));
    pick(12, 12, 1);
    open(0);
    // With the recording marked missing, the opener still shows the text window.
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
    // allCommands spans every control, so no Play may appear anywhere for task 1 on a TV lesson
    // (81) or for task 6.
    for (const auto& entry : player.allCommands())
        EXPECT_NE(entry.record.command, QStringLiteral("Play")) << entry.record.fileName.toStdString();
}

TEST_F(OpenersTest, TaskSixShowsTheHeadingPictureOnTheReadingWindowOnly)
{
    for (int lesson : { 12, 90 }) {
        SCOPED_TRACE(lesson);
        pick(lesson, lesson, 7);
        open(5);
        // Lessons below 81 read in Text and the rest in ListeningTV, so 12 and 90 cover one of
        // each.
        Form* R = lesson < 81 ? static_cast<Form*>(Windows::Loaded<Text>()) : Windows::Loaded<ListeningTV>();
        ASSERT_TRUE(R);
        EXPECT_FALSE(R->Picture().isNull());
        // Task 6 puts the backdrop's Image1 picture on the reading window, compared by content
        // rather than identity.
        EXPECT_TRUE(samePicture(R->Picture(), backdrop().Image1.Picture()));
        Windows::Unload(R);

        // Opened anew for task 1, the window has its own picture again.
        open(0);
        R = lesson < 81 ? static_cast<Form*>(Windows::Loaded<Text>()) : Windows::Loaded<ListeningTV>();
        // A fresh load for task 1 has no picture, so task 6's picture did not stay on the window
        // after unloading.
        EXPECT_TRUE(R->Picture().isNull());
        Windows::Unload(R);
    }
}

// The heading is drawn only where the reading windows leave room: elsewhere every row of the picture is of one
// colour, and what it draws lies whole inside the window, under no control.
TEST_F(OpenersTest, TaskSixHeadingIsDrawnWhereTheReadingWindowLeavesRoom)
{
    // marks becomes the bounding box of every pixel that differs from the first pixel of its row,
    // which is where the heading is drawn.
    const QImage heading = HeadingPicture().toImage();
    QRect marks;
    for (int y = 0; y < heading.height(); ++y)
        for (int x = 0; x < heading.width(); ++x)
            if (heading.pixel(x, y) != heading.pixel(0, y))
                marks |= QRect(x, y, 1, 1);
    ASSERT_FALSE(marks.isEmpty()) << "no heading drawn";

    for (int lesson : { 12, 90 }) {
        SCOPED_TRACE(lesson);
        pick(lesson, lesson, 7);
        open(5);
        Form* R = lesson < 81 ? static_cast<Form*>(Windows::Loaded<Text>()) : Windows::Loaded<ListeningTV>();
        ASSERT_TRUE(R && R->isVisible());
        // Shrinking the window rect by one pixel on each side requires the drawing to keep off the
        // window's very edge.
        EXPECT_TRUE(R->rect().adjusted(1, 1, -1, -1).contains(marks))
            << marks.x() << "," << marks.y() << " " << marks.width() << "x" << marks.height();
        for (QWidget* control : R->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden controls and mouse-transparent ones may overlap the heading; every other
            // direct child must not.
            if (!control->isVisible() || control->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            // Intersecting with the image rect keeps the pixel reads inside the picture for
            // controls that reach past it.
            const QRect under = control->geometry().intersected(heading.rect());
            for (int y = under.top(); y <= under.bottom(); ++y)
                for (int x = under.left(); x <= under.right(); ++x)
                    ASSERT_EQ(heading.pixel(x, y), heading.pixel(0, y))
                        << control->objectName().toStdString() << " covers the heading at " << x << "," << y;
        }
        Windows::Unload(R);
    }
}
