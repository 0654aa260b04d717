#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <vector>

class Timer;

// The program's timers count down on Qt's event loop and its date and time come from the
// machine (Platform().now). A test installs a FakeClock instead: while it exists, every
// timer counts down on it and Platform().now reads it, and time moves only when the test
// advances it. Advancing fires each timer that falls due on the way, in time order and
// through the timer's own tick, so a timer wired to the wrong handler shows. No test
// sleeps for real time.
class FakeClock
{
public:
    explicit FakeClock(const QDateTime& start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    // Moves the time on by `ms`, ticking every timer due meanwhile (a 1000 ms timer ticks
    // 20 times in 20000 ms).
    void Advance(qint64 ms);
    // Moves the time on to the next tick of any running timer and runs it; false (and no
    // time passes) when no timer is running.
    bool AdvanceToNextTick();
    // Milliseconds since the clock was installed.
    qint64 Elapsed() const { return m_now; }
    QDateTime Now() const { return m_start.addMSecs(m_now); }
    // Milliseconds until the timer's next tick; -1 when it is not counting down.
    qint64 Remaining(const Timer& timer) const;

    // The clock installed now, or nullptr for the real one.
    static FakeClock* Current();

private:
    friend class Timer;
    struct Due {
        Timer* timer;
        qint64 at;
        quint64 order;
    };

    // Every timer, so that the running ones move between the clocks.
    static void track(Timer* timer, bool alive);
    // The timer's next tick after `delay` ms (its interval when negative).
    void schedule(Timer* timer, qint64 delay = -1);
    void unschedule(Timer* timer);
    bool scheduled(const Timer* timer) const;
    void runDue(std::size_t i);

    QDateTime m_start;
    qint64 m_now = 0;
    quint64 m_order = 0;
    std::vector<Due> m_due;
};
