// Letting the event loop run delivers what was posted before, and fires timers already due, however late the loop
// first turns: a wait whose time or condition has run out still turns the loop once.
#include "support/EventLoop.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

struct Wait {
    const char* name;
    std::function<void()> run;
};

struct Posted {
    const char* name;
    // Posts something to the loop; the returned check says whether it has been delivered.
    std::function<std::function<bool()>()> post;
};

TEST(EventLoop, AWaitDeliversWhatWasPostedBeforeIt)
{
    const Wait waits[] = {
        { "RunFor(0)", [] { RunFor(0); } },
        { "RunUntil with a condition that already holds", [] { EXPECT_TRUE(RunUntil([] { return true; }, 1000)); } },
    };
    const Posted posted[] = {
        { "a queued call",
            [] {
                auto ran = std::make_shared<bool>(false);
                QMetaObject::invokeMethod(
                    qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
                return [ran] { return *ran; };
            } },
        { "a zero-time single shot",
            [] {
                auto ran = std::make_shared<bool>(false);
                QTimer::singleShot(0, qApp, [ran] { *ran = true; });
                return [ran] { return *ran; };
            } },
        { "a zero-time timer",
            [] {
                auto ran = std::make_shared<bool>(false);
                auto* timer = new QTimer(qApp);
                timer->setSingleShot(true);
                QObject::connect(timer, &QTimer::timeout, timer, [ran, timer] {
                    *ran = true;
                    timer->deleteLater();
                });
                timer->start(0);
                return [ran] { return *ran; };
            } },
        { "a deferred delete",
            [] {
                const QPointer<QObject> doomed = new QObject;
                doomed->deleteLater();
                return [doomed] { return doomed.isNull(); };
            } },
    };
    for (const auto& wait : waits)
        for (const auto& event : posted) {
            const auto delivered = event.post();
            wait.run();
            EXPECT_TRUE(delivered()) << event.name << " after " << wait.name;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

} // namespace
