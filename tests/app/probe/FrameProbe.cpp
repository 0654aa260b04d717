// Learns the window manager's frame as the program does at start-up, on the X server in DISPLAY, and prints
// "wm <0|1> frame <left> <top> <right> <bottom> ms <time the learning took>".
// --wait-for-wm waits up to 10 s for a window manager to take the screen first, then lets it finish starting:
// one announces itself before it frames windows.
#include "platform/Form.h"
#include "platform/WindowManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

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
    const QMargins frame = Form::LearnFrameMargins();
    const qint64 ms = timer.elapsed();
    std::printf("wm %d frame %d %d %d %d ms %lld\n", wm ? 1 : 0, frame.left(), frame.top(), frame.right(),
        frame.bottom(), static_cast<long long>(ms));
    std::fflush(stdout);
    return 0;
}
