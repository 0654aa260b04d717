#include "platform/ui/Timer.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Handlers.h"

#include <QTimer>

Timer::Timer(QObject* parent, int interval, bool enabled)
    : Timer(parent, nullptr, interval, enabled)
{
}

Timer::Timer(QObject* parent, const char* name, int interval, bool enabled)
    : QObject(parent)
    , m_enabled(enabled)
    , m_interval(qMax(0, interval))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Each tick comes when its interval has passed: a coarse timer may come up to 5% early or
    // late, which adds up over the start-up's timers that run one after the other.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_firstPeriod) {
            m_firstPeriod = false;
            m_timer.start(m_interval);
        }
        Tick();
    });
    FakeClock::track(this, true);
    apply();
}

Timer::~Timer()
{
    FakeClock::track(this, false);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    m_firstPeriod = false;
    apply();
}

void Timer::setInterval(int milliseconds)
{
    // As in the original toolkit, setting the interval starts the countdown again.
    m_interval = qMax(0, milliseconds);
    m_firstPeriod = false;
    apply(true);
}

void Timer::EnableAfter(int firstPeriod)
{
    m_enabled = true;
    m_firstPeriod = false;
    m_timer.stop();
    if (m_interval <= 0) {
        apply();
        return;
    }
    if (FakeClock* clock = FakeClock::Current()) {
        clock->schedule(this, qMax(0, firstPeriod));
        return;
    }
    m_firstPeriod = true;
    m_timer.start(qMax(0, firstPeriod));
}

void Timer::Tick()
{
    if (Running() && onTimer)
        RunHandler(this, "Timer", onTimer);
}

void Timer::apply(bool restart)
{
    FakeClock* clock = FakeClock::Current();
    if (!Running()) {
        m_timer.stop();
        if (clock)
            clock->unschedule(this);
    } else if (clock) {
        m_timer.stop();
        if (restart || !clock->scheduled(this))
            clock->schedule(this);
    } else if (restart || !m_timer.isActive()) {
        m_timer.start(m_interval);
    }
}
