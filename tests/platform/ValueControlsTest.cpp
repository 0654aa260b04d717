// A value set from code acts as the original toolkit's controls do: option buttons and check
// boxes run Click, a progress bar starts at 0 and keeps its value inside its range (and raised
// step by step in one go, it is not repainted at every step).
#include "platform/ui/Controls.h"

#include "support/EventLoop.h"
#include "support/QtPrinters.h"
#include <QTest>

#include <gtest/gtest.h>

namespace
{

TEST(ProgressBar, StartsAtZeroAndClampsEveryValue)
{
    QWidget window;
    ProgressBar bar(&window);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Value(), 0);

    struct {
        int min;
        int max;
        int set;
        int read;
    } const cases[] = {
        { 0, 100, 50, 50 },
        { 0, 100, 150, 100 },
        { 0, 100, -3, 0 },
        { 0, 100, 100, 100 },
        { 10, 20, 5, 10 },
        { 10, 20, 15, 15 },
        { 10, 20, 25, 20 },
        { -50, -10, 0, -10 },
    };
    for (const auto& c : cases) {
        bar.setMin(c.min);
        bar.setMax(c.max);
        bar.setValue(c.set);
        EXPECT_EQ(bar.Value(), c.read) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST(ProgressBar, ANewRangeKeepsTheValueInsideIt)
{
    QWidget window;
    ProgressBar bar(&window);
    bar.setValue(0);
    bar.setMin(10);
    EXPECT_EQ(bar.Value(), 10);
    bar.setValue(90);
    bar.setMax(50);
    EXPECT_EQ(bar.Value(), 50);
    bar.setMax(200);
    EXPECT_EQ(bar.Value(), 50);
}

// Counts the bar's paints and notes the value each one showed.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(ProgressBar& bar)
        : m_bar(bar)
    {
        bar.installEventFilter(this);
    }
    int paints = 0;
    int lastPainted = -1;

private:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            lastPainted = m_bar.Value();
        }
        return false;
    }
    ProgressBar& m_bar;
};

// A bar of the loading window's size, up to 300, on a window on screen.
class ShownProgressBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 100);
        bar.Move(540, 1260, 3885, 585);
        bar.setMax(300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
        QCoreApplication::processEvents();
    }

    QWidget window;
    ProgressBar bar { &window };
};

TEST_F(ShownProgressBar, RaisedStepByStepInOneGoItRepaintsAFewTimesAndShowsItsEnd)
{
    PaintCounter counter(bar);
    for (int step = 1; step <= 300; ++step)
        bar.setValue(bar.Value() + 1);
    EXPECT_EQ(bar.Value(), 300);
    // Painted at once, with no event loop between the steps: at most once a frame, and the full bar at the end.
    EXPECT_GE(counter.paints, 1);
    // (Qt alone repaints this bar 28 times here.)
    EXPECT_LT(counter.paints, 10) << counter.paints;
    EXPECT_EQ(counter.lastPainted, 300);
}

TEST_F(ShownProgressBar, AStepLeftUnpaintedIsPaintedByTheEventLoop)
{
    PaintCounter counter(bar);
    bar.setValue(100);
    bar.setValue(200);
    ASSERT_EVENTUALLY_EQ(counter.lastPainted, 200, 5000);
}

TEST(OptionButton, SelectingFromCodeRunsClickAndClearsTheOthers)
{
    QWidget window;
    OptionButton first(&window);
    OptionButton second(&window);
    int firstClicks = 0;
    int secondClicks = 0;
    first.Click = [&] { ++firstClicks; };
    second.Click = [&] { ++secondClicks; };

    first.setValue(true);
    EXPECT_TRUE(first.Value());
    EXPECT_EQ(firstClicks, 1);

    second.setValue(true);
    EXPECT_TRUE(second.Value());
    EXPECT_FALSE(first.Value());
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(firstClicks, 1) << "the option cleared runs nothing";

    // Selected again: Click runs again, as the settings window's load relies on.
    second.setValue(true);
    EXPECT_EQ(secondClicks, 2);

    second.setValue(false);
    EXPECT_FALSE(second.Value());
    EXPECT_FALSE(first.Value());
    EXPECT_EQ(secondClicks, 2);

    // The group still selects one at a time afterwards.
    first.setValue(true);
    second.setValue(true);
    EXPECT_FALSE(first.Value());
}

TEST(OptionButton, AClickRunsClick)
{
    QWidget window;
    window.resize(200, 100);
    OptionButton option(&window);
    option.Move(0, 0, 1500, 300);
    window.show();
    int clicks = 0;
    option.Click = [&] { ++clicks; };
    QTest::mouseClick(&option, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_TRUE(option.Value());
    EXPECT_EQ(clicks, 1);
}

TEST(CheckBox, AChangeFromCodeRunsClick)
{
    QWidget window;
    CheckBox box(&window);
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    struct {
        int set;
        int read;
        int clicks;
    } const steps[] = { { 1, 1, 1 }, { 1, 1, 1 }, { 0, 0, 2 }, { 2, 2, 3 }, { 0, 0, 4 }, { 0, 0, 4 } };
    for (const auto& s : steps) {
        box.setValue(s.set);
        EXPECT_EQ(box.Value(), s.read) << s.set;
        EXPECT_EQ(clicks, s.clicks) << s.set;
    }
}

TEST(CheckBox, AClickTogglesItAndRunsClick)
{
    QWidget window;
    window.resize(200, 100);
    CheckBox box(&window);
    box.Move(0, 0, 1500, 300);
    window.show();
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_EQ(box.Value(), 1);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks, 2);
}

} // namespace
