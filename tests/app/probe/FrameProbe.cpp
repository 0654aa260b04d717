// Learns the window manager's frame as the program does at start-up, on the X server in DISPLAY, and prints
// "wm <0|1> frame <left> <top> <right> <bottom> ms <time the learning took> returned <time the start-up waited>
// awaited <0|1>" (1: the frame was still to come when the start-up went on).
// --wait-for-wm waits up to 10 s for a window manager to take the screen first, then lets it finish starting:
// one announces itself before it frames windows.
#include "platform/ui/Form.h"
#include "platform/ui/WindowManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--wait-for-wm") == 0) {
        QElapsedTimer waited;
        waited.start();
        while (!WindowManagerRuns() && waited.elapsed() < 10000)
            QThread::msleep(20);
        QThread::msleep(500);
    }
    const bool wm = WindowManagerRuns();
    QElapsedTimer timer;
    timer.start();
    Form::LearnFrameMargins();
    const qint64 returned = timer.elapsed();
    const bool awaited = Form::FrameAwaited();
    // The program's event loop runs on; the frame comes with it.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!Form::FrameAwaited() || timer.elapsed() > 5000)
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    const qint64 ms = timer.elapsed();
    const QMargins frame = Form::LearnedFrame();
    std::printf("wm %d frame %d %d %d %d ms %lld returned %lld awaited %d\n", wm ? 1 : 0, frame.left(), frame.top(),
        frame.right(), frame.bottom(), static_cast<long long>(ms), static_cast<long long>(returned), awaited ? 1 : 0);
    std::fflush(stdout);
    return 0;
}
