#include "support/EventLoop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.hasExpired(timeoutMs))
            loop.quit();
    });
    // The polling starts from the loop, behind what was posted before: however late the loop first turns, that is
    // delivered and the timers already due fire before done() or the clock can end the wait.
    QMetaObject::invokeMethod(
        &poll, [&poll] { poll.start(1); }, Qt::QueuedConnection);
    loop.exec();
    return done();
}

void RunFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    RunUntil([&] { return clock.hasExpired(ms); }, ms + 1000);
}
