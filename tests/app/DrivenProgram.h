#pragma once

// The real program as a child process in a folder of its own, driven by the preloaded exit driver.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <unistd.h>

// The program placed in dir as "tessaly": a hard link where the folders share a file system, else a copy. Empty when
// neither works.
inline QString PlaceProgram(const QString& dir)
{
    const QString program = dir + QStringLiteral("/tessaly");
    if (::link(TESSALY_PATH, QFile::encodeName(program).constData()) == 0
        || QFile::copy(QStringLiteral(TESSALY_PATH), program))
        return program;
    return {};
}

// The child's environment: offscreen, the driver preloaded to do action once the program is up.
inline QProcessEnvironment DrivenEnvironment(const QString& action)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString runtimeFirst = QStringLiteral(SANITIZER_RUNTIME);
    if (runtimeFirst.isEmpty()) {
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(EXIT_DRIVER_PATH));
    } else {
        // A sanitized program: its runtime comes before the driver, and the leaks known in libraries are left.
        env.insert(QStringLiteral("LD_PRELOAD"), runtimeFirst + QLatin1Char(':') + QStringLiteral(EXIT_DRIVER_PATH));
        env.insert(QStringLiteral("LSAN_OPTIONS"),
            QStringLiteral("suppressions=" SANITIZERS_DIR "/lsan.supp:print_suppressions=0"));
    }
    env.insert(QStringLiteral("TESSALY_DRIVE"), action);
    env.remove(QStringLiteral("TESSALY_FAIL_DISPLAY_CHECK"));
    return env;
}

// What the program writes until the driver says it acted (or until it ends). The limit only ends a hung run: a
// start-up on a loaded machine can take many seconds.
inline QByteArray ReadUntilActed(QProcess& program)
{
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("acted\n") && program.state() == QProcess::Running && waited.elapsed() < 120000) {
        program.waitForReadyRead(200);
        out += program.readAllStandardOutput();
    }
    return out;
}

// Whether the program ended (within a minute, a bound no busy machine reaches); killed when not.
inline bool WaitForEnd(QProcess& program)
{
    const bool ended = program.waitForFinished(60000);
    if (!ended) {
        program.kill();
        program.waitForFinished(2000);
    }
    return ended;
}
