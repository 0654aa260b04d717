#include "StartupBenchmarks.h"

#include "BenchContext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace
{

void stop(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

// An X server of its own; empty when it does not start.
QString startServer(QProcess& server)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return {};
    // A desktop's server runs on between programs: without -noreset the server would start
    // again each time its last client (the program, with no window manager) has gone, and the
    // next run would wait for that.
    server.start(xvfb,
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
            QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1280x1024x24") });
    if (!server.waitForStarted(5000))
        return {};
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains('\n') && waited.elapsed() < 10000) {
        server.waitForReadyRead(200);
        out += server.readAllStandardOutput();
    }
    return out.contains('\n') ? QStringLiteral(":") + QString::fromLatin1(out.trimmed()) : QString();
}

// One start of the program; the milliseconds from its start to the chooser shown, or a negative value.
double startOnce(const QString& program, const QString& display, const QString& runtime)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // In a sanitized build the sanitizer's runtime comes first.
    const QString runtimeFirst = QStringLiteral(SANITIZER_RUNTIME);
    env.insert(QStringLiteral("LD_PRELOAD"),
        (runtimeFirst.isEmpty() ? QString() : runtimeFirst + QLatin1Char(':')) + QStringLiteral(STARTUP_DRIVER_PATH));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    p.setProcessEnvironment(env);
    // From the moment the program is started: its process, its libraries and its own start-up.
    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    p.start(program, {});
    if (!p.waitForFinished(30000)) {
        stop(p);
        return -1;
    }
    const QByteArray out = p.readAllStandardOutput();
    const int at = out.indexOf("chooser ");
    if (at < 0)
        return -1;
    bool ok = false;
    const qint64 shown = out.mid(at + 8).trimmed().split('\n').first().toLongLong(&ok);
    if (!ok)
        return -1;
    return double(shown - std::chrono::nanoseconds(started).count()) / 1e6;
}

// Whether a window manager has taken the screen of display: it names a check window on the root window, and the
// check window names itself.
bool windowManagerAnnounced(const QString& display)
{
    xcb_connection_t* c = xcb_connect(display.toLatin1().constData(), nullptr);
    bool announced = false;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const char* name = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom
            = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
        const auto named = [&](xcb_window_t on) {
            xcb_get_property_reply_t* reply
                = xcb_get_property_reply(c, xcb_get_property(c, 0, on, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            xcb_window_t window = XCB_WINDOW_NONE;
            if (reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) >= 4)
                window = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
            std::free(reply);
            return window;
        };
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const xcb_window_t check = named(root);
            announced = check != XCB_WINDOW_NONE && named(check) == check;
        }
        std::free(atom);
    }
    xcb_disconnect(c);
    return announced;
}

// A server with the program's runs on it, with or without a window manager.
struct Desktop {
    Desktop(const char* name, bool withWindowManager)
        : name(name)
        , withWindowManager(withWindowManager)
    {
    }
    const char* name;
    bool withWindowManager;
    QProcess server;
    QProcess windowManager;
    QString display;
    bool failed = false;
};

} // namespace

void MeasureStartUp()
{
    const BenchOptions& o = Options();
    QTemporaryDir runtime;
    // The program reads its course from its own folder.
    const QString program = QDir(o.course).filePath(QStringLiteral("tessaly"));
    QFile::remove(program);
    if (::link(TESSALY_PATH, QFile::encodeName(program).constData()) != 0 && !QFile::copy(TESSALY_PATH, program))
        return;
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    // Both servers run at once and the runs alternate between them, so that a machine whose load changes while the
    // figures are taken weighs on both rows alike.
    Desktop desktops[2] = { { "startup/bare", false }, { "startup/wm", true } };
    for (Desktop& d : desktops) {
        d.failed = d.withWindowManager && openbox.isEmpty();
        if (d.failed)
            continue;
        d.display = startServer(d.server);
        d.failed = d.display.isEmpty();
        if (d.failed || !d.withWindowManager)
            continue;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), d.display);
        d.windowManager.setProcessEnvironment(env);
        d.windowManager.start(openbox, { QStringLiteral("--sm-disable") });
        // It announces itself once it has taken the screen, then finishes starting.
        QElapsedTimer waited;
        waited.start();
        while (!windowManagerAnnounced(d.display) && waited.elapsed() < 30000)
            QThread::msleep(20);
        d.failed = !windowManagerAnnounced(d.display);
        if (d.failed)
            std::fprintf(stderr, "tessaly_bench: openbox did not take the screen\n");
        else
            QThread::msleep(500);
    }
    const int runs = o.smoke ? 1 : std::max(5, o.repetitions);
    for (int i = 0; i < runs; ++i) {
        // Each goes first in every other round.
        for (int k = 0; k < 2; ++k) {
            Desktop& d = desktops[(i + k) % 2];
            if (d.failed)
                continue;
            const double ms = startOnce(program, d.display, runtime.path());
            if (ms < 0) {
                std::fprintf(stderr, "tessaly_bench: the program did not reach the lesson chooser\n");
                d.failed = true;
                continue;
            }
            Samples()[d.name].push_back(ms / 1000);
        }
    }
    for (Desktop& d : desktops) {
        stop(d.windowManager);
        stop(d.server);
    }
    QFile::remove(program);
}
