#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// A timer, kept to the millisecond. Interval 0 never fires; enabling a running timer does not restart it;
// setting the interval of a running timer restarts its countdown. It counts down on the
// program's clock: Qt's event loop, or the fake clock a test installs (Clock.h).
class Timer : public QObject
{
public:
    explicit Timer(QObject* parent = nullptr, int interval = 0, bool enabled = false);
    Timer(QObject* parent, const char* name, int interval = 0, bool enabled = false);
    ~Timer() override;

    std::function<void()> onTimer;

    QString Name() const { return objectName(); }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);
    // Switches the timer on with its first tick after firstPeriod milliseconds and the next
    // ones every Interval, to the millisecond (a clock that turns with the minute).
    void EnableAfter(int firstPeriod);
    // Counting down: enabled with an interval above 0.
    bool Running() const { return m_enabled && m_interval > 0; }
    // One tick, the only way onTimer runs: the clock calls it each time the interval has
    // passed; it does nothing while the timer is not running.
    void Tick();
    // The Qt timer underneath, for tests that check it is running.
    const QTimer& timer() const { return m_timer; }

private:
    friend class FakeClock;
    // Starts or stops the countdown on the clock in use; `restart` starts a running one again.
    void apply(bool restart = false);

    QTimer m_timer;
    bool m_enabled = false;
    int m_interval = 0;
    // The running countdown is the first period of EnableAfter.
    bool m_firstPeriod = false;
};
