/*
 * Keeps a registry of live timers and, for the installed FakeClock, a list of pending ticks.
 * Installing or removing the clock re-applies every timer so running ones move between clocks.
 * Advancing runs the earliest due entry, ties going to the earlier-scheduled one, after moving it
 * one interval on.
 */
#include "platform/ui/Clock.h"

#include "platform/ui/Timer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <algorithm>

namespace
{

FakeClock* g_clock = nullptr;

QSet<Timer*>& timers()
{
    static QSet<Timer*> set;
    return set;
}

} // namespace

FakeClock* FakeClock::Current()
{
    return g_clock;
}

void FakeClock::track(Timer* timer, bool alive)
{
    if (alive) {
        timers().insert(timer);
        return;
    }
    timers().remove(timer);
    // Dropping a dying timer from the clock's list keeps runDue from reaching a destroyed timer.
    if (g_clock)
        g_clock->unschedule(timer);
}

FakeClock::FakeClock(const QDateTime& start)
    : m_start(start)
{
    // Only one fake clock may be installed at a time.
    Q_ASSERT(!g_clock);
    g_clock = this;
    // The timers running now go on counting on this clock, each from a whole interval.
    for (Timer* timer : timers())
        timer->apply(true);
}

FakeClock::~FakeClock()
{
    g_clock = nullptr;
    for (Timer* timer : timers())
        timer->apply(true);
}

void FakeClock::schedule(Timer* timer, qint64 delay)
{
    unschedule(timer);
    // Scheduling again replaces any earlier entry; the rising order number keeps equal due times
    // in the order they were scheduled.
    m_due.push_back({ timer, m_now + (delay < 0 ? timer->Interval() : delay), ++m_order });
}

void FakeClock::unschedule(Timer* timer)
{
    std::erase_if(m_due, [&](const Due& d) { return d.timer == timer; });
}

bool FakeClock::scheduled(const Timer* timer) const
{
    return std::any_of(m_due.begin(), m_due.end(), [&](const Due& d) { return d.timer == timer; });
}

qint64 FakeClock::Remaining(const Timer& timer) const
{
    for (const Due& d : m_due) {
        if (d.timer == &timer)
            return d.at - m_now;
    }
    return -1;
}

void FakeClock::runDue(std::size_t i)
{
    Timer* timer = m_due[i].timer;
    m_now = m_due[i].at;
    // The next countdown starts before the tick, so that the handler can stop or retime it.
    m_due[i].at += timer->Interval();
    m_due[i].order = ++m_order;
    timer->Tick();
    // As after an event-loop pass: the windows unloaded by the tick go, with their timers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FakeClock::Advance(qint64 ms)
{
    // Negative ms counts as 0. Each pass rescans because a tick may add, remove or retime timers:
    // a 1000 ms timer scheduled at 0 runs at 1000, 2000 up to 20000 for Advance(20000).
    const qint64 end = m_now + qMax<qint64>(0, ms);
    for (;;) {
        std::size_t next = m_due.size();
        for (std::size_t i = 0; i < m_due.size(); ++i) {
            const Due& d = m_due[i];
            if (d.at > end)
                continue;
            if (next == m_due.size() || d.at < m_due[next].at
                || (d.at == m_due[next].at && d.order < m_due[next].order))
                next = i;
        }
        if (next == m_due.size())
            break;
        runDue(next);
    }
    m_now = end;
}

bool FakeClock::AdvanceToNextTick()
{
    if (m_due.empty())
        return false;
    const auto next = std::min_element(m_due.begin(), m_due.end(),
        [](const Due& a, const Due& b) { return a.at < b.at || (a.at == b.at && a.order < b.order); });
    runDue(std::size_t(next - m_due.begin()));
    return true;
}
