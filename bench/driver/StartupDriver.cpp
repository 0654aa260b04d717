// Preloaded into the real program by the start-up benchmark: prints "chooser <ms>", the milliseconds from the
// moment the program's libraries were loaded to the lesson chooser shown on screen, and ends the program.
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

const auto loaded = std::chrono::steady_clock::now();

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
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loaded);
        std::printf("chooser %.1f\n", ms.count());
        std::fflush(stdout);
        std::_Exit(0);
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
