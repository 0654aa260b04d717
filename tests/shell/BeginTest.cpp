// The main menu selects one item at a time with its panel, tracks the hover apart from the selection, and exits in a
// fixed order.
#include "support/ShellFixture.h"

#include "support/EventLoop.h"

#include "core/Module1.h"
#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Zoom.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"
#include "shell/Begin4.h"
#include "shell/MenuPictures.h"
#include "shell/Setting.h"
#include "shell/frmAbout.h"

#include <QTest>

// The look of one item's overlay (Image3): no picture is Normal, Image1's picture is Hover and
// Image2's picture is Selected; look() derives it from the pictures alone.
enum class Look { Normal, Hover, Selected };
using enum Look;

class BeginTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the lesson folders are made inside the fresh state it
        // prepares.
        ShellFixture::SetUp();
        makeLessonFolders();
    }

    // The menu as the start-up leaves it: shown, the Lessons item selected.
    Begin& startedMenu()
    {
        // Both Timer1s are switched off so no step fires on its own while a test drives the menu.
        // The start-up step is then run at once by calling Timer2_Timer, which selects item 1 and
        // shows its chooser.
        Windows::Load<Background>().Timer1.setEnabled(false);
        Begin& menu = Windows::Load<Begin>();
        menu.Timer1.setEnabled(false);
        // The menu goes to a known position before it is shown, so every panel offset checked
        // later is measured from it.
        menu.Move(1905, 1165);
        menu.Show();
        menu.Timer2_Timer();
        return menu;
    }

    // Selected is tested before Hover. An overlay that is neither empty nor Image2's picture must
    // carry Image1's picture, else the expectation fails and Hover is still returned.
    static Look look(Begin& menu, int k)
    {
        const QPixmap shown = menu.Image3(k).Picture();
        if (shown.isNull())
            return Look::Normal;
        if (samePicture(shown, menu.Image2(k).Picture()))
            return Look::Selected;
        EXPECT_TRUE(samePicture(shown, menu.Image1(k).Picture())) << "overlay " << k;
        return Look::Hover;
    }

    // Items are numbered from 1 in list order, and only as many as listed are checked: { Selected,
    // Normal } checks overlays 1 and 2.
    static void expectLooks(Begin& menu, std::initializer_list<Look> looks)
    {
        int k = 1;
        for (Look expected : looks) {
            EXPECT_EQ(look(menu, k), expected) << "overlay " << k;
            ++k;
        }
    }

    static void expectAtPanelOffset(Begin& menu, Form& panel)
    {
        // Windows stand on whole pixels: within half a pixel.
        EXPECT_NEAR(panel.Left(), menu.Left() + 6472, 7.5);
        EXPECT_NEAR(panel.Top(), menu.Top() + 2220, 7.5);
    }

    // The panel of an item, if loaded.
    static Form* panel(Begin&, int item)
    {
        // Item 1 maps to Begin1, item 2 to Begin4, item 3 to Setting and item 4 to frmAbout. Item
        // 5 and any other number give nullptr, as does a panel that is not loaded.
        switch (item) {
        case 1:
            return Windows::Loaded<Begin1>();
        case 2:
            return Windows::Loaded<Begin4>();
        case 3:
            return Windows::Loaded<Setting>();
        case 4:
            return Windows::Loaded<frmAbout>();
        default:
            return nullptr;
        }
    }

    // Returns PlayQueue(1, i) for i from 1 to PlayQueueCount, so the list is empty when the count
    // is 0.
    static QStringList spoken()
    {
        QStringList names;
        for (int i = 1; i <= PlayQueueCount; ++i)
            names.append(PlayQueue(1, i));
        return names;
    }
};

// Progress written as lesson 12, task 4 is read into the globals by Load. The menu then waits on
// Timer1 with nothing selected or hovered.
TEST_F(BeginTest, LoadReadsTheProgressAndArmsTheLoadingStep)
{
    writeProgress(12, 4);
    Begin& menu = Windows::Load<Begin>();
    EXPECT_EQ(ProgressLesson, 12);
    EXPECT_EQ(ProgressTask, 4);
    EXPECT_TRUE(menu.Timer1.Enabled());
    EXPECT_EQ(menu.Timer1.Interval(), 200);
    EXPECT_FALSE(menu.Timer2.Enabled());
    EXPECT_EQ(menu.Timer2.Interval(), 200);
    EXPECT_EQ(menu.SelectedItem, 0);
    EXPECT_EQ(menu.HoveredItem, 0);
    EXPECT_DOUBLE_EQ(menu.ScaleWidth(), 11550);
    EXPECT_DOUBLE_EQ(menu.ScaleHeight(), 8670);
}

// The five overlays share one left edge and stand 1200 twips apart from 2400. Item 5 is narrower
// and has no Image2 picture, so it can show Hover but never Selected.
TEST_F(BeginTest, ItemsAndPicturesStandAtTheirPlaces)
{
    Begin& menu = Windows::Load<Begin>();
    const int tops[] = { 2400, 3600, 4800, 6000, 7200 };
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(menu.Image3(i).Left(), 3244);
        EXPECT_EQ(menu.Image3(i).Top(), tops[i - 1]);
        EXPECT_EQ(menu.Image3(i).Width(), i == 5 ? 3000 : 3150);
        EXPECT_EQ(menu.Image3(i).Height(), 1080);
        EXPECT_TRUE(menu.Image3(i).Picture().isNull());
        EXPECT_FALSE(menu.Image1(i).Picture().isNull());
        EXPECT_EQ(menu.Image2(i).Picture().isNull(), i == 5);
    }
    EXPECT_EQ(MenuArtwork().size(), QSize(770, 578));
}

// The start-up selection is silent: nothing is queued for speech and the player received no
// commands.
TEST_F(BeginTest, StartUpSelectsLessonsSilentlyAndShowsTheChooser)
{
    Begin& menu = startedMenu();
    EXPECT_FALSE(menu.Timer2.Enabled());
    EXPECT_EQ(menu.SelectedItem, 1);
    EXPECT_EQ(menu.HoveredItem, 0);
    expectLooks(menu, { Selected, Normal, Normal, Normal, Normal });
    Begin1* chooser = Windows::Loaded<Begin1>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->Visible());
    expectAtPanelOffset(menu, *chooser);
    EXPECT_EQ(PlayQueueCount, 0);
    EXPECT_TRUE(player.allCommands().isEmpty());
}

TEST_F(BeginTest, ClickingTheSelectedItemDoesNothing)
{
    Begin& menu = startedMenu();
    Begin1& chooser = *Windows::Loaded<Begin1>();
    // The chooser is moved away first, so an unchanged Left of 0 shows that the click did not
    // place it again.
    chooser.Move(0, 0);
    QTest::mouseClick(&menu.Image3(1), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(chooser.Left(), 0);
    EXPECT_EQ(PlayQueueCount, 0);
    expectLooks(menu, { Selected, Normal, Normal, Normal, Normal });
}

TEST_F(BeginTest, APanelClosedByTheWindowManagerComesBackOnItsItem)
{
    Begin& menu = startedMenu();
    for (int item : { 1, 2, 3, 4 }) {
        menu.Image3_Click(item);
        // The queue count is cleared after the selection and before the close, so only a re-click
        // that spoke could make it non-zero.
        PlayQueueCount = 0;
        // close() stands in for the window manager closing the panel, while the item stays
        // selected.
        panel(menu, item)->close();
        QTest::mouseClick(&menu.Image3(item), Qt::LeftButton);
        Form* shown = panel(menu, item);
        ASSERT_NE(shown, nullptr) << item;
        EXPECT_TRUE(shown->Visible()) << item;
        expectAtPanelOffset(menu, *shown);
        EXPECT_EQ(PlayQueueCount, 0) << item;
        EXPECT_EQ(menu.SelectedItem, item);
    }
}

TEST_F(BeginTest, SelectingAnotherItemHidesTheOldPanelAndShowsAndSpeaksTheNewOne)
{
    Begin& menu = startedMenu();
    Begin1* chooser = Windows::Loaded<Begin1>();
    QTest::mouseClick(&menu.Image3(3), Qt::LeftButton);

    EXPECT_EQ(menu.SelectedItem, 3);
    expectLooks(menu, { Normal, Normal, Selected, Normal, Normal });
    // The old chooser keeps the same instance: it is hidden, not unloaded.
    EXPECT_EQ(Windows::Loaded<Begin1>(), chooser);
    EXPECT_FALSE(chooser->Visible());
    Setting* settings = Windows::Loaded<Setting>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->Visible());
    expectAtPanelOffset(menu, *settings);
    EXPECT_EQ(spoken(), (QStringList { QStringLiteral("she4"), QStringLiteral("zhi4") }));
}

// The items come in the order 2, 4, 1 and the queue is never cleared between them. An exact match
// with two names therefore shows that each selection replaces the spoken queue rather than adding
// to it.
TEST_F(BeginTest, EachItemShowsItsPanelAndSpeaksItsName)
{
    Begin& menu = startedMenu();
    struct Case {
        int item;
        std::function<Form*()> panel;
        QStringList names;
    } cases[] = {
        { 2, [] { return Windows::Loaded<Begin4>(); }, { QStringLiteral("zhu4"), QStringLiteral("shou3") } },
        { 4, [] { return Windows::Loaded<frmAbout>(); }, { QStringLiteral("guan1"), QStringLiteral("yu2") } },
        { 1, [] { return Windows::Loaded<Begin1>(); }, { QStringLiteral("ke4"), QStringLiteral("cheng2") } },
    };
    for (const Case& c : cases) {
        menu.Image3_Click(c.item);
        Form* panel = c.panel();
        ASSERT_NE(panel, nullptr) << c.item;
        EXPECT_TRUE(panel->Visible());
        expectAtPanelOffset(menu, *panel);
        EXPECT_EQ(spoken(), c.names);
    }
}

TEST_F(BeginTest, ReselectingTheLessonsItemShowsTheSameChooserWithoutReloading)
{
    Begin& menu = startedMenu();
    Begin1* chooser = Windows::Loaded<Begin1>();
    chooser->Combo1.setListIndex(6);
    // The journal starts after the chooser is already loaded, so a "Load Begin1" entry could only
    // come from the reselection.
    StartJournal();
    menu.Image3_Click(2);
    menu.Image3_Click(1);
    EXPECT_EQ(Windows::Loaded<Begin1>(), chooser);
    EXPECT_FALSE(JournalEntries().contains(QStringLiteral("Load Begin1")));
    EXPECT_EQ(chooser->Combo1.ListIndex(), 6);
    // The list index 6 set before the switch is kept, and OpenLesson reads 7 after it.
    EXPECT_EQ(OpenLesson, 7);
}

TEST_F(BeginTest, HoverMovesBetweenItemsAndClearsOnAPanel)
{
    Begin& menu = startedMenu();
    menu.Image3(2).MouseMove(0, 0, 10, 10);
    expectLooks(menu, { Selected, Hover, Normal, Normal, Normal });
    menu.Image3(4).MouseMove(0, 0, 10, 10);
    EXPECT_EQ(menu.HoveredItem, 4);
    expectLooks(menu, { Selected, Normal, Normal, Hover, Normal });

    // A mouse move over the chooser panel clears the hover: HoveredItem goes back to 0.
    Windows::Loaded<Begin1>()->Form_MouseMove(0, 0, 100, 100);
    EXPECT_EQ(menu.HoveredItem, 0);
    expectLooks(menu, { Selected, Normal, Normal, Normal, Normal });
}

TEST_F(BeginTest, EveryPanelRelaysItsMouseMoves)
{
    Begin& menu = startedMenu();
    // The panels are fetched with Load, so each one is loaded if it is not open yet before it
    // relays its mouse move.
    const std::function<Form&()> panels[] = {
        [] { return std::ref<Form>(Windows::Load<Begin1>()); },
        [] { return std::ref<Form>(Windows::Load<Begin4>()); },
        [] { return std::ref<Form>(Windows::Load<Setting>()); },
        [] { return std::ref<Form>(Windows::Load<frmAbout>()); },
    };
    for (const auto& panel : panels) {
        // Item 5 is hovered again in every pass, so each panel's move is seen clearing it.
        menu.Image3_MouseMove(5);
        ASSERT_EQ(look(menu, 5), Hover);
        panel().Form_MouseMove(0, 0, 0, 0);
        EXPECT_EQ(look(menu, 5), Normal) << panel().Name().toStdString();
        EXPECT_EQ(menu.HoveredItem, 0);
    }
}

TEST_F(BeginTest, HoveringTheSelectedItemKeepsItSelectedAndClearsTheOthers)
{
    Begin& menu = startedMenu();
    menu.Image3_MouseMove(3);
    // Moving from item 3 to item 1 clears item 3's hover. The selected item records the hover but
    // keeps showing Selected.
    menu.Image3_MouseMove(1);
    EXPECT_EQ(menu.HoveredItem, 1);
    expectLooks(menu, { Selected, Normal, Normal, Normal, Normal });

    // Leaving it onto the menu's background changes nothing.
    menu.Form_MouseMove(0, 0, 100, 100);
    EXPECT_EQ(menu.HoveredItem, 1);
    expectLooks(menu, { Selected, Normal, Normal, Normal, Normal });

    menu.Image3_MouseMove(3);
    EXPECT_EQ(menu.HoveredItem, 3);
    expectLooks(menu, { Selected, Normal, Hover, Normal, Normal });
}

TEST_F(BeginTest, AClickDoesNotChangeTheHoveredItem)
{
    Begin& menu = startedMenu();
    menu.Image3_MouseMove(2);
    menu.Image3_Click(2);
    EXPECT_EQ(menu.HoveredItem, 2);
    EXPECT_EQ(menu.SelectedItem, 2);
    expectLooks(menu, { Normal, Selected, Normal, Normal, Normal });
    // The hovered item is the selected one now: moving away keeps it.
    menu.Form_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(menu.HoveredItem, 2);
}

TEST_F(BeginTest, ExitAndEscUnloadInOrderAndEndTheProgram)
{
    // Both ways out are tried. Each pass resets the windows and the quit count, so the second pass
    // starts from a fresh start-up.
    for (bool byKey : { false, true }) {
        Windows::Reset();
        quitCount = 0;
        Begin& menu = startedMenu();
        Windows::Load<Zoom>();
        Windows::Load<Dictionary>();
        StartJournal();
        if (byKey)
            QTest::keyClick(&menu, Qt::Key_Escape);
        else
            QTest::mouseClick(&menu.Image3(5), Qt::LeftButton);
        // Only the unload entries are compared, so other journal entries written during the exit
        // do not matter.
        QStringList unloads = JournalEntries().filter(QStringLiteral("Unload "));
        EXPECT_EQ(unloads,
            (QStringList { QStringLiteral("Unload Zoom"), QStringLiteral("Unload Dictionary"),
                QStringLiteral("Unload Background"), QStringLiteral("Unload Begin") }));
        EXPECT_EQ(quitCount, 1);
        EXPECT_EQ(PlayQueueCount, 0);
        // After the exit no file is left, and the names of any that remain are printed.
        EXPECT_TRUE(allFiles().isEmpty()) << allFiles().join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(BeginTest, EscReleasedAfterClosingAMessageBoxDoesNotExit)
{
    // The Esc that dismissed a box elsewhere is pressed there and released here.
    Begin& menu = startedMenu();
    // Only a release reaches the menu here: the program does not quit and the menu stays loaded.
    QTest::keyRelease(&menu, Qt::Key_Escape);
    EXPECT_EQ(quitCount, 0);
    EXPECT_TRUE(Windows::IsLoaded<Begin>());
}

TEST_F(BeginTest, WindowManagerCloseOfTheMenuRunsTheExitSequence)
{
    Begin& menu = startedMenu();
    Windows::Load<Zoom>();
    Windows::Load<Dictionary>();
    StartJournal();
    menu.close();
    // The menu is still loaded right after close() returns. The exit sequence runs later, so the
    // quit count is awaited and the unload order is checked afterwards.
    EXPECT_TRUE(Windows::IsLoaded<Begin>());
    ASSERT_EVENTUALLY_EQ(quitCount, 1, 10000);
    EXPECT_EQ(JournalEntries().filter(QStringLiteral("Unload ")),
        (QStringList { QStringLiteral("Unload Zoom"), QStringLiteral("Unload Dictionary"),
            QStringLiteral("Unload Background"), QStringLiteral("Unload Begin") }));
}
