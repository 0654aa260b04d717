// A window closed by the window manager, busy or not, leaves what its own Close leaves: activity code, menus,
// dictionary, companions, and no sound playing and no timer running.
#include "support/ChooserFixture.h"
#include "support/CourseTables.h"
#include "support/LoadedWindow.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "core/ui/SpokenSentences.h"
#include "drills/Exercise3.h"
#include "drills/Result1.h"
#include "drills/Typing.h"
#include "platform/base/Gbk.h"
#include "platform/ui/Windows.h"
#include "reading/Notepad.h"
#include "shell/Begin4.h"
#include "tools/Alphabet1.h"
#include "tools/Chat.h"
#include "tools/Figure.h"
#include "tools/Samples.h"
#include "tools/SentencesSingle.h"
#include "tools/Spoken.h"
#include "tools/Surname.h"
#include "tools/WriteCharacter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWindow>

#include <functional>

namespace
{

// What the learner is left with once a window has closed.
struct EndState {
    // Copied from CurrentTask, which checkClosing expects to be 0 once a task window has been
    // unloaded.
    int activity = 0;
    // Names of the forms that loadedWindows returns, already sorted by name, so two snapshots
    // compare equal whatever order Qt lists the top-level widgets in.
    QStringList loaded;
    QStringList visible;
    // One entry per control the fake player reports as playing: the parent's objectName, or "?"
    // for a control with no parent.
    QStringList playing;
    bool queueRunning = false;
    // Entries read "Form.Timer" for each running timer found anywhere under a loaded form.
    QStringList timers;
    int quits = 0;

    // Defaulted memberwise equality lets EXPECT_EQ compare the title-bar close with the learner's
    // own close field by field; PrintTo supplies the failure text.
    bool operator==(const EndState&) const = default;
};

// googletest finds this printer through argument-dependent lookup because it sits in the same
// namespace as EndState. Each list is joined with commas, so an empty list prints nothing after
// its label.
void PrintTo(const EndState& s, std::ostream* os)
{
    *os << "activity " << s.activity << "; loaded " << s.loaded.join(u',').toStdString() << "; visible "
        << s.visible.join(u',').toStdString() << "; playing " << s.playing.join(u',').toStdString() << "; queue "
        << s.queueRunning << "; timers " << s.timers.join(u',').toStdString() << "; quits " << s.quits;
}

QList<Form*> loadedWindows()
{
    QList<Form*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<Form*>(widget);
        // A widget counts only when LoadedWindow maps its name back to that very object, so a form
        // of the same name that is not the registered instance is skipped.
        if (form && LoadedWindow(form->Name()) == form)
            forms.append(form);
    }
    std::sort(forms.begin(), forms.end(), [](Form* a, Form* b) { return a->Name() < b->Name(); });
    return forms;
}

// The close the window manager sends when the learner clicks the title bar's close button.
void closeFromTitleBar(Form& window)
{
    // windowHandle stays null until the widget has a native window. An ASSERT here returns only
    // from this helper, not from the test that called it.
    ASSERT_TRUE(window.windowHandle());
    QCloseEvent close;
    // The close goes to the QWindow rather than the widget. Qt forwards it to the widget's close
    // handling, as it does for a close asked for by the window manager, and bypasses the form's
    // own Close code.
    QCoreApplication::sendEvent(window.windowHandle(), &close);
}

const QHostAddress Tutor(QStringLiteral("127.0.0.2"));
// Used both as the source port of the chat case's datagram and as the last field written into
// Setting.zem.
constexpr quint16 TutorPort = 5123;

} // namespace

class WindowManagerCloseTest : public ChooserFixture
{
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        giveNewWords();
        SpokenSentences.append(
            { QStringLiteral("n.i3 h.ao3 m.a0"), QStringLiteral("你好吗"), QStringLiteral("How are you?"), 1 });
        SpokenCount = 1;
        SpokenLoaded = true;
        // Each of the six 16-bit fields is written low byte first. For example, 127 gives 0x7F,
        // 0x00, and TutorPort 5123 (0x1403) gives 0x03, 0x14.
        QByteArray settings;
        for (const qint16 field : { qint16(0), qint16(127), qint16(0), qint16(0), qint16(2), qint16(TutorPort) }) {
            settings.append(char(field & 0xFF));
            settings.append(char((field >> 8) & 0xFF));
        }
        writeFile(QStringLiteral("Setting.zem"), settings);
        // A count line followed by two "Chinese=English" lines, tagged "SP".
        writeDataFile(QStringLiteral("Spoken/Script.zem"),
            { QStringLiteral("1"), QStringLiteral("你好！=Hello!"), QStringLiteral("你好！=Hello!") },
            QStringLiteral("SP"));
        // AddCharacter splits off the tone digit, so "b.a4" becomes Dotted "b.a" with Tone and
        // SoundTone both "4".
        AddCharacter(QStringLiteral("爸"), { QStringLiteral("b.a4") });
    }

    EndState endState() const
    {
        // Each call builds a fresh snapshot of globals and the fake player, so it has to be called
        // again after every step it should reflect.
        EndState s;
        s.activity = CurrentTask;
        for (Form* form : loadedWindows()) {
            s.loaded.append(form->Name());
            if (form->Visible())
                s.visible.append(form->Name());
            // findChildren searches recursively, so timers nested inside child widgets are counted
            // too.
            for (QObject* child : form->findChildren<QObject*>()) {
                auto* timer = dynamic_cast<Timer*>(child);
                // The backdrop's tone dot ends its crossing on its own.
                if (timer && timer->Running()
                    && !(form->Name() == QLatin1String("Background") && timer->Name() == QLatin1String("Timer4")))
                    s.timers.append(form->Name() + QLatin1Char('.') + timer->Name());
            }
        }
        for (MMControl* control : player.controls()) {
            if (player.isPlaying(control))
                s.playing.append(control->parent() ? control->parent()->objectName() : QStringLiteral("?"));
        }
        // Syllables waiting for the one that plays to end.
        const MMControl* shared = SharedPlayer();
        // True only when the shared player is playing, SoundCallbackCode is 15 and entries remain.
        // For example, PlayQueuePos 2 of PlayQueueCount 3 counts, while 3 of 3 does not.
        s.queueRunning = shared && player.isPlaying(shared) && SoundCallbackCode == 15 && PlayQueuePos < PlayQueueCount;
        s.quits = quitCount;
        return s;
    }

    // The tools menu in place of the lesson chooser.
    void showToolsMenu()
    {
        // The chooser is hidden before Begin4 is loaded and shown with the loaded Begin form
        // passed to Show.
        chooser().Hide();
        Windows::Load<Begin4>().Show(Windows::Loaded<Begin>());
    }

    // Takes a member pointer such as &Begin4::Command7, so one helper can open any tool from the
    // tools menu.
    void openTool(CommandButton Begin4::*opener)
    {
        showToolsMenu();
        (Windows::Loaded<Begin4>()->*opener).click();
    }

    void openTask(int button, int lesson)
    {
        // Progress is set to lesson 140, task 5, the same as in checkClosing, before the chooser
        // button is clicked through its window.
        pick(lesson, 140, 5);
        open(button);
    }

    // The fake socket created most recently; it dereferences last(), so at least one socket must
    // exist.
    FakeDatagramSocket& socket() const { return *fakeSockets->last(); }
};

TEST_F(WindowManagerCloseTest, ATitleBarCloseLeavesWhatTheWindowsOwnCloseLeaves)
{
    MsgBoxRecorder boxes;
    struct Case {
        const char* name;
        // The window closed from its title bar.
        const char* window;
        std::function<void()> open;
        // What keeps the window busy: a sound playing, a question shown, a message pending.
        std::function<void()> busy;
        // The learner's own way out of the activity.
        std::function<void()> ownClose;
        // A companion's close ends the activity with it; false: the activity goes on.
        bool endsActivity = true;
        // A companion that cannot close alone stays: shown, or hidden.
        enum { Closes, StaysShown, StaysHidden } stays = Closes;
    };
    // Each call returns a closure that captures the names by value. A failed ASSERT inside it ends
    // only that closure.
    const auto click = [](const char* window, const char* button) {
        return [=] {
            Form* w = LoadedWindow(QString::fromLatin1(window));
            ASSERT_TRUE(w);
            auto* b = w->findChild<CommandButton*>(QString::fromLatin1(button));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
        };
    };
    const auto esc = [](const char* window) {
        return [=] {
            Form* w = LoadedWindow(QString::fromLatin1(window));
            ASSERT_TRUE(w);
            QTest::keyClick(w, Qt::Key_Escape);
        };
    };
    // An empty std::function; the loop tests `if (c.busy)`, so cases given this skip the busy
    // step.
    const std::function<void()> nothing;
    const Case cases[] = {
        // Tasks of a lesson; task 1 plays its first line on opening.
        { "text window, task 1", "Text", [this] { openTask(0, 12); }, nothing, click("Text", "Command1") },
        { "word list", "WordsPanel", [this] { openTask(0, 12); }, nothing, click("Text", "Command1"), false },
        // The notepad closes task 1 with it once control is back in the event loop.
        { "notepad", "Notepad", [this] { openTask(0, 12); }, nothing, click("Text", "Command1") },
        { "dictionary", "Dictionary", [this] { openTask(0, 12); }, nothing, click("Text", "Command1"), false,
            Case::StaysHidden },
        { "listening window, task 1", "ListeningTV", [this] { openTask(0, 90); }, nothing,
            click("ListeningTV", "Command1") },
        { "text window, task 6", "Text", [this] { openTask(5, 12); }, nothing, click("Text", "Command1") },
        { "related expressions", "Expressions_Related", [this] { openTask(5, 12); }, nothing, click("Text", "Command1"),
            false },
        { "typing", "Typing", [this] { openTask(1, 12); }, nothing,
            [] { QTest::mouseClick(&Windows::Loaded<Typing>()->Image3, Qt::LeftButton); } },
        { "vocabulary", "Vocabulary", [this] { openTask(2, 12); }, nothing, esc("Vocabulary") },
        { "blanks", "Exercise3", [this] { openTask(3, 12); }, nothing, esc("Exercise3") },
        { "blanks results", "Result1", [this] { openTask(3, 12); }, nothing, esc("Exercise3"), false,
            Case::StaysShown },
        { "sentence finding", "FindSentence", [this] { openTask(4, 12); }, nothing, esc("FindSentence") },
        { "questions", "Question", [this] { openTask(6, 12); }, nothing, click("Question", "Command1") },
        { "new words", "Newwords", [this] { openTask(7, 12); }, nothing, esc("Newwords") },
        // Tools.
        { "pinyin chart", "Alphabet1", [this] { openTool(&Begin4::Command7); }, nothing,
            click("Alphabet1", "Command1") },
        { "numbers", "Figure", [this] { openTool(&Begin4::Command1); },
            [] {
                Figure& f = *Windows::Loaded<Figure>();
                f.Combo2.setText(QStringLiteral("12"));
                QTest::mouseClick(&f.Command2(0), Qt::LeftButton);
            },
            esc("Figure") },
        { "everyday sentences", "SentencesSingle", [this] { openTool(&Begin4::Command2); },
            [] {
                SentencesSingle& s = *Windows::Loaded<SentencesSingle>();
                // The first opening reads the sentences on its timer.
                if (s.Timer1.Running()) {
                    // Only the first opening has this timer running; firing it reads the sentences
                    // before the search is typed.
                    ASSERT_TRUE(FireTimer(s.Timer1));
                }
                s.Combo1.setText(QStringLiteral("你好"));
                QTest::mouseClick(&s.Command3, Qt::LeftButton);
                ASSERT_GT(s.ListView1.ItemCount(), 0);
                s.ListView1.SelectItem(0);
                // The item-click handler is called after SelectItem, as a learner's click would
                // trigger it.
                s.ListView1_ItemClick(0);
            },
            click("SentencesSingle", "Command6") },
        { "dialogues", "Spoken", [this] { openTool(&Begin4::Command4); }, nothing, click("Spoken", "Command6") },
        { "surnames", "Surname", [this] { openTool(&Begin4::Command3); },
            [] {
                Surname& s = *Windows::Loaded<Surname>();
                // The loop does not stop at a match, so every row whose second column reads "司马"
                // is selected and clicked in turn.
                for (int row = 0; row < s.ListView1.ItemCount(); ++row) {
                    if (s.ListView1.ItemText(row, 1) == QStringLiteral("司马")) {
                        s.ListView1.SelectItem(row);
                        s.ListView1_ItemClick(row);
                    }
                }
            },
            click("Surname", "Command1") },
        { "chat", "Chat", [this] { openTool(&Begin4::Command5); },
            [this] { socket().Receive(ToGbk(QStringLiteral("$你好吗你好吗你好吗你好吗")), Tutor, TutorPort); },
            click("Chat", "Command3") },
        { "drawing pad", "WriteCharacter", [this] { openTool(&Begin4::Command6); }, nothing,
            click("WriteCharacter", "Command1") },
        { "stroke samples", "Samples", [this] { openTool(&Begin4::Command6); }, nothing,
            click("WriteCharacter", "Command1") },
    };

    // Each case runs twice: first the learner's own close gives the reference state, then the same
    // opening closed from the title bar must match it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The learner's own close.
        c.open();
        ASSERT_TRUE(LoadedWindow(QString::fromLatin1(c.window)));
        if (c.busy) {
            c.busy();
            // Busy means at least one control playing or one timer running; a busy step that
            // leaves neither fails here.
            EXPECT_FALSE(endState().playing.isEmpty() && endState().timers.isEmpty()) << "not busy";
        }
        c.ownClose();
        const EndState own = endState();
        // The reference itself must be silent; otherwise equality would not prove that the
        // title-bar close stops the sound.
        EXPECT_EQ(own.playing.join(u','), QString());
        EXPECT_FALSE(own.queueRunning);

        // The same activity, busy the same way, closed from the title bar.
        c.open();
        Form* window = LoadedWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(window);
        if (c.busy)
            c.busy();
        closeFromTitleBar(*window);
        // Lets posted work run, such as the notepad closing task 1 with it once control is back in
        // the event loop.
        QCoreApplication::processEvents();
        const Form* left = LoadedWindow(QString::fromLatin1(c.window));
        // Closes expects the window to be gone; StaysShown and StaysHidden expect it to stay
        // loaded, with its visibility checked below.
        EXPECT_EQ(left != nullptr, c.stays != Case::Closes);
        if (left) {
            EXPECT_EQ(left->Visible(), c.stays == Case::StaysShown);
        }
        if (!c.endsActivity)
            c.ownClose();
        EXPECT_EQ(endState(), own);
        EXPECT_EQ(endState().playing.join(u','), QString());
        EXPECT_FALSE(endState().queueRunning);
        EXPECT_EQ(endState().timers.join(u','), QString());
        // The windows left behind have gone when control is back in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Clears the player history so the next case's commands start empty.
        player.clearCommands();
    }
}
