// A timer runs only while enabled with an interval above 0; enabling it again does not
// restart its countdown, setting its interval does.
#include "platform/ui/Timer.h"

#include "support/EventLoop.h"
#include "support/QtPrinters.h"
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Enabled reports the stored flag even when the timer does not run; an interval of 0 or below
// never starts it.
TEST(Timer, RunsOnlyWhenEnabledWithAnInterval)
{
    struct {
        int interval;
        bool enabled;
        bool running;
    } const cases[]
        = { { 0, false, false }, { 0, true, false }, { 100, false, false }, { 100, true, true }, { -5, true, false } };
    for (const auto& c : cases) {
        Timer timer(nullptr, c.interval, c.enabled);
        EXPECT_EQ(timer.Enabled(), c.enabled) << c.interval;
        EXPECT_EQ(timer.timer().isActive(), c.running) << c.interval << " " << c.enabled;
        if (c.running) {
            EXPECT_EQ(timer.timer().interval(), c.interval);
        }
    }
}

TEST(Timer, SwitchingAndRetimingFollowTheState)
{
    // Enabled and Interval keep what was set; the underlying timer runs only while both allow it,
    // so each setter checks the pair again.
    Timer timer(nullptr, 0, false);

    timer.setEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.timer().isActive()) << "interval 0 never fires";

    timer.setInterval(200);
    EXPECT_EQ(timer.Interval(), 200);
    EXPECT_TRUE(timer.timer().isActive());
    EXPECT_EQ(timer.timer().interval(), 200);

    timer.setEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(timer.timer().isActive());
    EXPECT_EQ(timer.Interval(), 200);

    timer.setInterval(300);
    EXPECT_FALSE(timer.timer().isActive()) << "a new interval does not switch a timer on";

    timer.setEnabled(true);
    EXPECT_TRUE(timer.timer().isActive());
    EXPECT_EQ(timer.timer().interval(), 300);

    timer.setInterval(0);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.timer().isActive());
}

TEST(Timer, ANewIntervalRestartsTheCountdown)
{
    // Dropping from 60000 to 250 ms leaves under a second to go, so the minute's countdown was not
    // kept.
    Timer timer(nullptr, 60000, true);
    timer.setInterval(250);
    ASSERT_TRUE(timer.timer().isActive());
    EXPECT_EQ(timer.timer().interval(), 250);
    // A coarse timer may be a little late, never a minute.
    EXPECT_LT(timer.timer().remainingTime(), 1000);
    EXPECT_GT(timer.timer().remainingTime(), 0);
}

TEST(Timer, EnablingARunningTimerAgainDoesNotRestartIt)
{
    // Were the countdown restarted by each enabling, the tick would never come.
    Timer timer(nullptr, 150, true);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    QElapsedTimer waited;
    waited.start();
    // Re-enables every 10 ms for up to 3 s; the loop ends at the first tick, so exactly one is
    // expected.
    while (ticks == 0 && waited.elapsed() < 3000) {
        timer.setEnabled(true);
        QTest::qWait(10);
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(timer.timer().isActive());
}

TEST(Timer, AFirstPeriodOfItsOwnIsFollowedByTheInterval)
{
    Timer timer(nullptr, 60000, false);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    // The first period is 20 ms on a precise timer; after the tick the plain 60000 ms interval
    // takes over, shown by more than 50000 ms remaining.
    timer.EnableAfter(20);
    EXPECT_TRUE(timer.Enabled());
    ASSERT_TRUE(timer.timer().isActive());
    EXPECT_LE(timer.timer().remainingTime(), 20);
    EXPECT_EQ(timer.timer().timerType(), Qt::PreciseTimer);
    ASSERT_EVENTUALLY_EQ(ticks, 1, 10000);
    ASSERT_TRUE(timer.timer().isActive());
    EXPECT_EQ(timer.timer().interval(), 60000);
    EXPECT_GT(timer.timer().remainingTime(), 50000);

    // Switched off and on again, the timer keeps its plain interval.
    timer.EnableAfter(20);
    // Switching off drops the pending short period, so switching on again starts the plain
    // interval.
    timer.setEnabled(false);
    timer.setEnabled(true);
    EXPECT_EQ(timer.timer().interval(), 60000);
    EXPECT_EQ(ticks, 1);
}

} // namespace
