// Timers fire only through their own tick: a test fires one as its clock would (failing
// when it is off) or advances a fake clock, on which every timer falls due in time order.
#include "platform/ui/Clock.h"
#include "platform/ui/Services.h"
#include "platform/ui/Timer.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include <gtest/gtest.h>

namespace
{

// FireTimer runs the handler only for a timer that is enabled and has a nonzero interval;
// otherwise it fails with a message naming the timer and nothing ticks.
TEST(FireTimer, RunsTheWiredHandlerAndFailsOnATimerThatIsOff)
{
    Timer timer(nullptr, "Timer1", 200, true);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    EXPECT_TRUE(FireTimer(timer));
    EXPECT_EQ(ticks, 1);

    timer.setEnabled(false);
    const auto off = FireTimer(timer);
    EXPECT_FALSE(off);
    EXPECT_STREQ(off.message(), "Timer1 is not enabled");
    timer.setEnabled(true);
    timer.setInterval(0);
    EXPECT_FALSE(FireTimer(timer));
    EXPECT_EQ(ticks, 1);
}

TEST(FakeClock, TimersFallDueInTimeOrder)
{
    // The fake clock keeps timers off their real countdown while it lives, so only Advance makes
    // them fire.
    FakeClock clock;
    QStringList log;
    Timer clockTimer(nullptr, "Timer1", 1000, true);
    Timer pause(nullptr, "Timer2", 2500, true);
    clockTimer.onTimer = [&] { log << QStringLiteral("Timer1 %1").arg(clock.Elapsed()); };
    pause.onTimer = [&] {
        log << QStringLiteral("Timer2 %1").arg(clock.Elapsed());
        pause.setEnabled(false); // a one-shot step
    };
    EXPECT_FALSE(clockTimer.timer().isActive()) << "no real countdown under a fake clock";
    // Ticks from both timers come in time order: Timer1 at 1000 and 2000, Timer2 at 2500 (its
    // handler then disables it), Timer1 at 3000.
    clock.Advance(3000);
    EXPECT_EQ(log, QStringList({ "Timer1 1000", "Timer1 2000", "Timer2 2500", "Timer1 3000" }));

    log.clear();
    // From 3000 to 20000 only Timer1 ticks, at 4000 through 20000, which is 17 times.
    clock.Advance(17000);
    EXPECT_EQ(log.size(), 17) << "a 1000 ms clock ticks 20 times in 20 seconds";
    EXPECT_EQ(clock.Elapsed(), 20000);
}

TEST(FakeClock, EnablingDoesNotRestartACountdownAndANewIntervalDoes)
{
    FakeClock clock;
    Timer timer(nullptr, 400, true);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    clock.Advance(300);
    // The timer is already enabled, so enabling keeps its countdown: 300 of its 400 ms are gone,
    // leaving 100.
    timer.setEnabled(true);
    EXPECT_EQ(clock.Remaining(timer), 100);
    // Setting the interval restarts the countdown, even when the value is the same 400.
    timer.setInterval(400);
    EXPECT_EQ(clock.Remaining(timer), 400);
    clock.Advance(399);
    EXPECT_EQ(ticks, 0);
    // AdvanceToNextTick jumps to the next due tick, 1 ms on, reaching 700 (300 + 400); once every
    // timer is off there is none, and it returns false.
    EXPECT_TRUE(clock.AdvanceToNextTick());
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clock.Elapsed(), 700);
    // Remaining reads -1 for a disabled timer.
    timer.setEnabled(false);
    EXPECT_EQ(clock.Remaining(timer), -1);
    EXPECT_FALSE(clock.AdvanceToNextTick());
}

TEST(FakeClock, AFirstPeriodOfItsOwnComesBeforeTheRegularTicks)
{
    FakeClock clock;
    Timer minute(nullptr, "Timer4", 60000, false);
    QList<qint64> ticks;
    minute.onTimer = [&] { ticks << clock.Elapsed(); };
    // EnableAfter gives a first period of 25000 ms, after which the regular 60000 ms ticks follow:
    // 25000, 85000, 145000.
    minute.EnableAfter(25000);
    clock.Advance(150000);
    EXPECT_EQ(ticks, QList<qint64>({ 25000, 85000, 145000 }));
}

TEST(FakeClock, RunningTimersMoveOntoItAndBackAndTheDateFollowsIt)
{
    Timer timer(nullptr, 500, true);
    // With no fake clock, an enabled timer counts down on a real QTimer.
    ASSERT_TRUE(timer.timer().isActive());
    {
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
        // A fake clock given a start takes over the running timer, and Platform().now() follows
        // its elapsed time, so 90 s on it reads start plus 90 s.
        FakeClock clock(start);
        EXPECT_FALSE(timer.timer().isActive());
        EXPECT_EQ(clock.Remaining(timer), 500);
        clock.Advance(90 * 1000);
        EXPECT_EQ(Platform().now(), start.addSecs(90));
    }
    // Once the clock's scope ends, the timer is back on a real countdown and now() is again close
    // to the real time.
    EXPECT_TRUE(timer.timer().isActive());
    EXPECT_LE(qAbs(Platform().now().secsTo(QDateTime::currentDateTime())), 5);
}

} // namespace
