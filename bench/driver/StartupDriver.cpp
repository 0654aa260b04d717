// Preloaded into the real program by the start-up benchmark: prints "chooser <ns>", the steady clock's reading (the
// system's monotonic clock, which the benchmark reads too) when the lesson chooser is shown on screen, and ends the
// program.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{

bool chooserShown()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Begin1") && w->isVisible() && w->windowHandle()
            && w->windowHandle()->isExposed())
            return true;
    }
    return false;
}

void startDriver()
{
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [] {
        if (!chooserShown())
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("chooser %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
