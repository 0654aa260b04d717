// A tool window that closes sets the activity code to 10, stops the shared player where it must, hides the dictionary
// and brings back the main menu and then the tools menu without moving the focus.
#include "ToolFixture.h"

#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "core/ui/SpokenSentences.h"
#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "support/Timers.h"
#include "tools/Alphabet1.h"
#include "tools/Chat.h"
#include "tools/Figure.h"
#include "tools/Samples.h"
#include "tools/SentencesSingle.h"
#include "tools/Spoken.h"
#include "tools/Surname.h"
#include "tools/WriteCharacter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace
{

// Notes whether the shared player had been closed when the dictionary was hidden.
class HideWatcher : public QObject
{
public:
    // Holds references to the player and the control, so both must outlive the watcher. Each loop
    // pass removes the filter before its watcher goes out of scope.
    HideWatcher(FakePlayer& player, const MMControl* shared)
        : m_player(player)
        , m_shared(shared)
    {
    }

    // Counts Hide events that reach the watched dictionary.
    int hides = 0;
    bool closedBeforeHide = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide) {
            ++hides;
            // Recomputed at every hide, so it reports whether a Close had been logged before the
            // latest one.
            closedBeforeHide = m_player.commandNames(m_shared).contains(QStringLiteral("Close"));
        }
        // Returning false lets the dictionary handle the event as usual; the watcher only looks.
        return false;
    }

private:
    FakePlayer& m_player;
    const MMControl* m_shared;
};

} // namespace

class ToolWindowsTest : public ToolFixture
{
protected:
    static void expectMenusBack()
    {
        // The state every tool close must leave: the main menu and the tools menu shown, the
        // dictionary hidden, and activity code 10.
        EXPECT_TRUE(Windows::Loaded<Begin>()->Visible());
        EXPECT_TRUE(tools().Visible());
        EXPECT_FALSE(dictionary().Visible());
        EXPECT_EQ(CurrentTask, 10);
    }
};

TEST_F(ToolWindowsTest, EachToolClosesBackToTheToolsMenu)
{
    struct Case {
        const char* name;
        // The tools-menu button that opens the tool, clicked through tools().*opener.
        CommandButton Begin4::*opener;
        // Clicks the tool's Close button.
        std::function<void()> close;
        // Whether closing sends Close to the shared player at all.
        bool closesPlayer;
        // The window actions expected in order while the tool closes.
        QStringList journal;
    };
    // The shared return order: hide the dictionary, show the main menu, then the tools menu. Each
    // tool's own unload is logged after these.
    const QStringList back { QStringLiteral("Hide Dictionary"), QStringLiteral("Show Begin"),
        QStringLiteral("Show Begin4") };
    const Case cases[] = {
        { "Alphabet1", &Begin4::Command7, [] { Windows::Loaded<Alphabet1>()->Command1.click(); }, true,
            back + QStringList { QStringLiteral("Unload Alphabet1") } },
        // The numbers tool hides the dictionary first in its unload.
        { "Figure", &Begin4::Command1, [] { Windows::Loaded<Figure>()->Command1.click(); }, true,
            back + QStringList { QStringLiteral("Unload Figure") } },
        { "SentencesSingle", &Begin4::Command2,
            [] {
                // The timer is fired first so that the sentences load and Command6 is enabled.
                // Until the timer fires, that tool keeps Command6 disabled.
                EXPECT_TRUE(FireTimer(Windows::Loaded<SentencesSingle>()->Timer1));
                Windows::Loaded<SentencesSingle>()->Command6.click();
            },
            false, back + QStringList { QStringLiteral("Unload SentencesSingle") } },
        { "Spoken", &Begin4::Command4, [] { Windows::Loaded<Spoken>()->Command6.click(); }, true,
            back + QStringList { QStringLiteral("Unload Spoken") } },
        { "Surname", &Begin4::Command3, [] { Windows::Loaded<Surname>()->Command1.click(); }, false,
            back + QStringList { QStringLiteral("Unload Surname") } },
        { "Chat", &Begin4::Command5,
            [] {
                // The everyday sentences above have loaded the sentences: the chat is ready at once.
                EXPECT_FALSE(Windows::Loaded<Chat>()->Timer2.Enabled());
                Windows::Loaded<Chat>()->Command3.click();
            },
            false, back + QStringList { QStringLiteral("Unload Chat") } },
        // The drawing pad closes the stroke samples after hiding the dictionary.
        { "WriteCharacter", &Begin4::Command6, [] { Windows::Loaded<WriteCharacter>()->Command1.click(); }, false,
            { QStringLiteral("Hide Dictionary"), QStringLiteral("Unload Samples"), QStringLiteral("Show Begin"),
                QStringLiteral("Show Begin4"), QStringLiteral("Unload WriteCharacter") } },
    };
    // The dialogues tool reads its dialogues when it opens.
    writeDataFile(QStringLiteral("Spoken/Script.zem"),
        { QStringLiteral("1"), QStringLiteral("你好！=Hello!"), QStringLiteral("你好！=Hello!") },
        QStringLiteral("SP"));
    // The cases run in order in one fixture, so state from one case carries into the next. The
    // Chat case relies on the sentences that SentencesSingle loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (tools().*c.opener).click();
        ASSERT_FALSE(tools().Visible());
        // The watcher is installed after the tool has opened, so only the hide during closing is
        // counted.
        HideWatcher watcher(player, &backdrop().MMControl1);
        dictionary().installEventFilter(&watcher);
        player.clearCommands();

        // Only the close itself is journalled, so the opening steps stay out of the comparison.
        StartJournal();
        c.close();
        StopJournal();
        dictionary().removeEventFilter(&watcher);

        EXPECT_EQ(JournalEntries(), c.journal);
        expectMenusBack();
        // The chart's Close button closes the player before its unload closes it again.
        const int closes = !c.closesPlayer ? 0 : (QLatin1String(c.name) == QLatin1String("Alphabet1") ? 2 : 1);
        // QStringList(n, s) builds n copies of s, so zero closes expects an empty command list.
        EXPECT_EQ(player.commandNames(&backdrop().MMControl1), QStringList(closes, QStringLiteral("Close")));
        EXPECT_EQ(watcher.hides, 1);
        // The chart and the dialogues close the player before hiding the dictionary; the
        // numbers tool hides it first, from its Close button.
        EXPECT_EQ(watcher.closedBeforeHide, c.closesPlayer && QLatin1String(c.name) != QLatin1String("Figure"));
        // No tool leaves the stroke samples loaded, including WriteCharacter, whose close unloads
        // them.
        EXPECT_EQ(Windows::Loaded<Samples>(), nullptr);
    }
}

TEST_F(ToolWindowsTest, NumbersToolUnloadedOtherwiseHidesTheDictionaryToo)
{
    tools().Command1.click();
    StartJournal();
    // Unloading Figure directly, without its Close button, still logs the same return steps, and
    // Close is the player's last command.
    Windows::Unload<Figure>();
    StopJournal();
    EXPECT_EQ(JournalEntries(),
        QStringList({ QStringLiteral("Hide Dictionary"), QStringLiteral("Show Begin"), QStringLiteral("Show Begin4"),
            QStringLiteral("Unload Figure") }));
    EXPECT_FALSE(dictionary().Visible());
    EXPECT_EQ(CurrentTask, 10);
    EXPECT_EQ(player.commandNames(&backdrop().MMControl1).last(), QStringLiteral("Close"));
}

TEST_F(ToolWindowsTest, EscClosesThePinyinChartAndTheNumbersTool)
{
    // Command7 opens Alphabet1 and Command1 opens Figure; each one gets an Escape key release, not
    // a press.
    for (CommandButton Begin4::*opener : { &Begin4::Command7, &Begin4::Command1 }) {
        (tools().*opener).click();
        Form* tool = (opener == &Begin4::Command7) ? static_cast<Form*>(Windows::Loaded<Alphabet1>())
                                                   : static_cast<Form*>(Windows::Loaded<Figure>());
        ASSERT_NE(tool, nullptr);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the event at once, so the menus must be back by the time it returns.
        QCoreApplication::sendEvent(tool, &release);
        expectMenusBack();
    }
    EXPECT_EQ(Windows::Loaded<Alphabet1>(), nullptr);
    EXPECT_EQ(Windows::Loaded<Figure>(), nullptr);
}

TEST_F(ToolWindowsTest, EverydaySentencesTicksTheAutomaticLookUpWhenItCloses)
{
    tools().Command2.click();
    // Unticking the box first shows that the unload sets it to 1 rather than leaving it as it was.
    dictionary().Check2.setValue(0);
    Windows::Unload<SentencesSingle>();
    EXPECT_EQ(dictionary().Check2.Value(), 1);
}

TEST_F(ToolWindowsTest, EverydaySentencesLoadTheSpokenSentencesOnItsOwnBar)
{
    tools().Command2.click();
    SentencesSingle& tool = *Windows::Loaded<SentencesSingle>();
    // While the tool is open, its FenPeiTiao1 is registered as the bar for ActivitySentences;
    // unloading clears that at the end.
    EXPECT_EQ(SpokenBar(ActivitySentences), &tool.FenPeiTiao1);
    EXPECT_TRUE(tool.Timer1.Enabled());
    // Loading runs from a 300 ms timer, and both lists and both buttons stay disabled until it has
    // run.
    EXPECT_EQ(tool.Timer1.Interval(), 300);
    for (QWidget* control :
        std::initializer_list<QWidget*> { &tool.Combo1, &tool.Combo2, &tool.Command3, &tool.Command6 })
        EXPECT_FALSE(control->isEnabled());
    // Text1 is given text so that its clearing by the loader can be seen.
    tool.Text1.setText(QStringLiteral("Loading"));

    EXPECT_TRUE(FireTimer(tool.Timer1));
    EXPECT_FALSE(tool.Timer1.Enabled());
    EXPECT_TRUE(SpokenLoaded);
    // The loader drew the whole bar before the tool hid it again.
    EXPECT_EQ(tool.FenPeiTiao1.Value, tool.FenPeiTiao1.Width());
    EXPECT_FALSE(tool.FenPeiTiao1.Visible());
    EXPECT_TRUE(tool.Text1.Text().isEmpty());
    for (QWidget* control :
        std::initializer_list<QWidget*> { &tool.Combo1, &tool.Combo2, &tool.Command3, &tool.Command6 })
        EXPECT_TRUE(control->isEnabled());

    Windows::Unload(&tool);
    EXPECT_EQ(SpokenBar(ActivitySentences), nullptr);
}

TEST_F(ToolWindowsTest, EverydaySentencesAlreadyLoadedAreReadyAtOnce)
{
    // With SpokenLoaded already set, opening skips the timer and enables the controls at once.
    SpokenLoaded = true;
    tools().Command2.click();
    SentencesSingle& tool = *Windows::Loaded<SentencesSingle>();
    EXPECT_FALSE(tool.Timer1.Enabled());
    EXPECT_TRUE(tool.Command6.isEnabled());
    EXPECT_TRUE(tool.Combo2.isEnabled());
}

TEST_F(ToolWindowsTest, ChatLoadsTheSpokenSentencesOnlyWhenNotLoadedYet)
{
    // One plain sentence file; a second load would count its sentence again.
    writeDataFile(QStringLiteral("Spoken/Script1.zem"),
        { QStringLiteral("ni3 hao3"), QStringLiteral("你好"), QStringLiteral("Hello") }, QStringLiteral("SP"));
    // Round 1 loads through Timer2. Round 2 opens the chat again and must still find SpokenCount
    // at 1, so the file was not read twice.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        tools().Command5.click();
        Chat& chat = *Windows::Loaded<Chat>();
        EXPECT_EQ(SpokenBar(ActivityChat), &chat.FenPeiTiao1);
        if (round == 1) {
            EXPECT_TRUE(chat.Timer2.Enabled());
            EXPECT_EQ(chat.Timer2.Interval(), 300);
            EXPECT_FALSE(chat.Command3.isEnabled());
            EXPECT_FALSE(chat.Command1.isEnabled());
            // The combo shows Please wait while loading and is empty once loading is done.
            EXPECT_EQ(chat.Combo1.Text(), QStringLiteral("Please wait"));
            EXPECT_TRUE(FireTimer(chat.Timer2));
        }
        // Loaded once, ready from then on.
        EXPECT_FALSE(chat.Timer2.Enabled());
        EXPECT_TRUE(SpokenLoaded);
        EXPECT_EQ(SpokenCount, 1);
        EXPECT_FALSE(chat.FenPeiTiao1.Visible());
        EXPECT_TRUE(chat.Command3.isEnabled());
        EXPECT_TRUE(chat.Command1.isEnabled());
        EXPECT_EQ(chat.Combo1.Text(), QString());

        // Command3 closes the chat, which unregisters its bar and brings the menus back.
        chat.Command3.click();
        EXPECT_EQ(SpokenBar(ActivityChat), nullptr);
        expectMenusBack();
    }
}

TEST_F(ToolWindowsTest, ClosingByTheWindowManagerRunsTheSameReturn)
{
    tools().Command3.click();
    // A close from outside goes through the same unload, so the window is gone and the menus
    // return.
    Windows::Loaded<Surname>()->close();
    EXPECT_EQ(Windows::Loaded<Surname>(), nullptr);
    expectMenusBack();
}
