// A column stands centred on the screen by its heights, lifted by its correction, its windows one pixel apart on one
// left edge.
#include "support/ShellFixture.h"

#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "shell/ColumnPlacement.h"

using ColumnPlacement::Above;
using ColumnPlacement::Below;
using ColumnPlacement::TaskWindow;

namespace
{

// Forms with fixed client sizes; their names identify them in journal entries. Panel plays the
// task window.
class Panel : public Form
{
public:
    Panel()
        : Form(QStringLiteral("Panel"))
    {
        setClientSize(9000, 6000);
    }
};

class TopPanel : public Form
{
public:
    TopPanel()
        : Form(QStringLiteral("TopPanel"))
    {
        setClientSize(4500, 1200);
    }
};

class UpperPanel : public Form
{
public:
    UpperPanel()
        : Form(QStringLiteral("UpperPanel"))
    {
        setClientSize(11550, 2400);
    }
};

class LowerPanel : public Form
{
public:
    LowerPanel()
        : Form(QStringLiteral("LowerPanel"))
    {
        setClientSize(3000, 1500);
    }
};

} // namespace

// TaskWindow(SW, SH, width, height, a1, b, a2, c) centres the width without rounding: (15360 -
// 10000) / 2 = 2680. It centres the stacked heights without gaps and lifts by c: for task 1,
// (11520 - (2280 + 1500 + 1200 + 5000)) / 2 + 1200 + 2280 - 260 = 3990.
TEST(ColumnPlacementRule, TaskWindowOnTheWorkedScreens)
{
    struct Case {
        const char* name;
        float SW, SH, width, height, a1, b, a2, c;
        float left, top;
    } cases[] = {
        { "task 1", 15360, 11520, 10000, 5000, 2280, 1500, 1200, 260, 2680, 3990 },
        { "task 3", 15360, 11520, 9000, 6000, 2400, 0, 0, 260, 3180, 3700 },
        { "800 x 600 pixels", 12000, 9000, 11550, 6300, 2280, 2500, 0, 260, 225, 980 },
        { "tool window", 15360, 11520, 11550, 6300, 2280, 0, 0, 260, 1905, 3490 },
        { "pinyin chart", 15360, 11520, 11550, 6300, 2280, 0, 0, 0, 1905, 3750 },
        { "tool on 800 x 600 pixels", 12000, 9000, 11550, 6300, 2280, 0, 0, 260, 225, 2230 },
        { "main menu alone", 15360, 11520, 9000, 6000, 0, 0, 0, 260, 3180, 2500 },
        { "odd width left unrounded", 15360, 11520, 9001, 6000, 0, 0, 0, 260, 3179.5f, 2500 },
    };
    for (const Case& k : cases) {
        const auto p = TaskWindow(k.SW, k.SH, k.width, k.height, k.a1, k.b, k.a2, k.c);
        EXPECT_FLOAT_EQ(p.Left, k.left) << k.name;
        EXPECT_FLOAT_EQ(p.Top, k.top) << k.name;
    }
}

TEST(ColumnPlacementRule, LiftIsTwoHundredSixtyTwipsByDefault)
{
    // Without the last argument the lift is Lift: (11520 - 8400) / 2 + 2400 - 260 = 3700.
    const auto p = TaskWindow(15360, 11520, 9000, 6000, 2400, 0, 0);
    EXPECT_FLOAT_EQ(p.Top, 3700);
    EXPECT_FLOAT_EQ(ColumnPlacement::Lift, 260);
}

TEST(ColumnPlacementRule, CompanionsStandOnePixelApart)
{
    // Task 1: dictionary, notepad above it, word list below the reading window at (2680, 3990).
    const auto dictionary = Above(2680, 3990, 2280, 15);
    EXPECT_FLOAT_EQ(dictionary.Left, 2680);
    EXPECT_FLOAT_EQ(dictionary.Top, 1695);
    const auto notepad = Above(dictionary.Left, dictionary.Top, 1200, 15);
    EXPECT_FLOAT_EQ(notepad.Left, 2680);
    EXPECT_FLOAT_EQ(notepad.Top, 480);
    const auto words = Below(2680, 3990, 5000, 15);
    EXPECT_FLOAT_EQ(words.Left, 2680);
    EXPECT_FLOAT_EQ(words.Top, 9005);
    // The column runs from 480 to 10505.
    EXPECT_FLOAT_EQ(words.Top + 1500, 10505);

    // Task 3's dictionary; nothing is clamped on a small screen.
    EXPECT_FLOAT_EQ(Above(3180, 3700, 2400, 15).Top, 1285);
    // Tops that fall above the screen stay negative.
    EXPECT_FLOAT_EQ(Above(225, 980, 2280, 15).Top, -1315);
    EXPECT_FLOAT_EQ(Below(225, 980, 6300, 15).Top + 2500, 9795);
    EXPECT_FLOAT_EQ(Above(225, 2230, 2280, 15).Top, -65);
}

class ColumnPlacementWindows : public ShellFixture
{
};

TEST_F(ColumnPlacementWindows, WindowsFollowTheTaskWindowAsItStands)
{
    Panel& t = Windows::Load<Panel>();
    UpperPanel& a1 = Windows::Load<UpperPanel>();
    LowerPanel& b = Windows::Load<LowerPanel>();
    TopPanel& a2 = Windows::Load<TopPanel>();
    // The frame sizes are the outer size minus the client size set in the constructor.
    const double frameW = t.Width() - 9000;
    const double frameH = t.Height() - 6000;

    ColumnPlacement::MoveTask(t, &a1, &b, &a2);
    const auto expected = TaskWindow(
        15360, 11520, float(t.Width()), float(t.Height()), float(a1.Height()), float(b.Height()), float(a2.Height()));
    // MoveTask uses outer sizes on a 15360 x 11520 screen and puts the window on whole pixels:
    // twips go to pixels and back at 15 per pixel.
    EXPECT_DOUBLE_EQ(t.Left(), TwipsToPixels(expected.Left) * 15.0);
    EXPECT_DOUBLE_EQ(t.Top(), TwipsToPixels(expected.Top) * 15.0);
    EXPECT_DOUBLE_EQ(t.Width(), 9000 + frameW);

    ColumnPlacement::MoveAbove(a1, t);
    ColumnPlacement::MoveBelow(b, t);
    // Only MoveSecondAbove sets the width, to T's. The other companions keep their own widths.
    ColumnPlacement::MoveSecondAbove(a2, a1, t);
    EXPECT_DOUBLE_EQ(a1.Left(), t.Left());
    EXPECT_DOUBLE_EQ(a1.Top(), t.Top() - a1.Height() - 15);
    EXPECT_DOUBLE_EQ(a1.Width(), 11550 + frameW);
    EXPECT_DOUBLE_EQ(b.Left(), t.Left());
    EXPECT_DOUBLE_EQ(b.Top(), t.Top() + t.Height() + 15);
    EXPECT_DOUBLE_EQ(b.Width(), 3000 + frameW);
    EXPECT_DOUBLE_EQ(a2.Left(), t.Left());
    EXPECT_DOUBLE_EQ(a2.Top(), a1.Top() - a2.Height() - 15);
    // Only the window above the dictionary takes T's width; its height stays.
    EXPECT_DOUBLE_EQ(a2.Width(), t.Width());
    EXPECT_DOUBLE_EQ(a2.Height(), 1200 + frameH);
}

TEST_F(ColumnPlacementWindows, PixelHeightComesFromThePlatform)
{
    // With 12 twips per pixel, the gap between windows becomes 12.
    Platform().twipsPerPixelY = [] { return 12; };
    Panel& t = Windows::Load<Panel>();
    UpperPanel& a1 = Windows::Load<UpperPanel>();
    // The missing companions are passed as null and the lift as 0.
    ColumnPlacement::MoveTask(t, &a1, nullptr, nullptr, 0);
    ColumnPlacement::MoveAbove(a1, t);
    // The journal starts after a first MoveAbove, so it records one Move entry with the left, top,
    // width and height of the repeated move.
    StartJournal();
    ColumnPlacement::MoveAbove(a1, t);
    StopJournal();
    ASSERT_EQ(JournalEntries().size(), 1);
    EXPECT_EQ(JournalEntries().at(0),
        QStringLiteral("Move UpperPanel %1 %2 %3 %4")
            .arg(t.Left())
            .arg(t.Top() - a1.Height() - 12)
            .arg(a1.Width())
            .arg(a1.Height()));
}
