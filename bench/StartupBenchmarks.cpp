#include "StartupBenchmarks.h"

#include "BenchContext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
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
    for (const bool withWindowManager : { false, true }) {
        if (withWindowManager && openbox.isEmpty())
            continue;
        QProcess server;
        const QString display = startServer(server);
        if (display.isEmpty())
            return;
        QProcess windowManager;
        if (withWindowManager) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), display);
            windowManager.setProcessEnvironment(env);
            windowManager.start(openbox, { QStringLiteral("--sm-disable") });
            // Time to take the screen and finish starting.
            QThread::msleep(1500);
        }
        const char* name = withWindowManager ? "startup/wm" : "startup/bare";
        const int runs = o.smoke ? 1 : std::max(5, o.repetitions);
        for (int i = 0; i < runs; ++i) {
            const double ms = startOnce(program, display, runtime.path());
            if (ms < 0) {
                std::fprintf(stderr, "tessaly_bench: the program did not reach the lesson chooser\n");
                break;
            }
            Samples()[name].push_back(ms / 1000);
        }
        stop(windowManager);
        stop(server);
    }
    QFile::remove(program);
}
