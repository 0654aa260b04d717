#pragma once

// The real program on a private X server (with openbox or without a window manager), driven through the preloaded
// window driver: a bare course beside it, the driver's commands written to its standard input.
#include "DrivenProgram.h"
#include "XServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

class DrivenWindowsTest : public ::testing::Test
{
protected:
    // Starts the server (and openbox when withWindowManager), then the program, and waits until its lesson chooser is
    // on screen.
    void startProgram(bool withWindowManager)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram(withWindowManager, [](const QString&) {}));
    }

    // The same, with a course written into the program's folder beside the bare one (which it may overwrite).
    void startProgram(bool withWindowManager, const std::function<void(const QString&)>& writeCourse)
    {
        QString why;
        ASSERT_TRUE(m_x.start(why)) << why.toStdString();
        if (withWindowManager) {
            ASSERT_TRUE(m_x.startWindowManager(why)) << why.toStdString();
        }
        ASSERT_TRUE(m_dir.isValid());
        // A bare course: the menus and the tools need no lesson.
        const QString program = PlaceProgram(m_dir.path());
        ASSERT_FALSE(program.isEmpty());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Lessons/Script/Lesson_1")));
        QFile title(m_dir.filePath(QStringLiteral("Lessons/Title.zem")));
        ASSERT_TRUE(title.open(QIODevice::WriteOnly));
        title.close();
        ASSERT_NO_FATAL_FAILURE(writeCourse(m_dir.path()));

        QProcessEnvironment env = m_x.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const QString runtimeFirst = QStringLiteral(SANITIZER_RUNTIME);
        env.insert(QStringLiteral("LD_PRELOAD"),
            runtimeFirst.isEmpty() ? QStringLiteral(WINDOW_DRIVER_PATH)
                                   : runtimeFirst + QLatin1Char(':') + QStringLiteral(WINDOW_DRIVER_PATH));
        if (!runtimeFirst.isEmpty())
            env.insert(QStringLiteral("LSAN_OPTIONS"),
                QStringLiteral("suppressions=" SANITIZERS_DIR "/lsan.supp:print_suppressions=0"));
        env.insert(QStringLiteral("TESSALY_DRIVE"), QStringLiteral("windows"));
        env.remove(QStringLiteral("TESSALY_FAIL_DISPLAY_CHECK"));
        m_program.setProcessEnvironment(env);
        m_program.setWorkingDirectory(m_dir.path());
        m_program.start(program, {});
        ASSERT_TRUE(m_program.waitForStarted(HungRunMs));
        ASSERT_FALSE(line("ready", HungRunMs).isEmpty()) << m_program.readAllStandardError().toStdString();
    }

    void TearDown() override
    {
        m_program.kill();
        m_program.waitForFinished(5000);
    }

    // The next line the driver writes that starts with prefix (lines before it are passed over); empty after
    // timeoutMs.
    QByteArray line(const QByteArray& prefix, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            qsizetype end;
            while ((end = m_out.indexOf('\n')) >= 0) {
                const QByteArray l = m_out.left(end);
                m_out.remove(0, end + 1);
                m_lines.append(l);
                if (l.startsWith(prefix))
                    return l;
            }
            if (m_program.state() != QProcess::Running || waited.elapsed() > timeoutMs)
                return {};
            m_program.waitForReadyRead(100);
            m_out += m_program.readAllStandardOutput();
        }
    }

    // Runs a driver command and waits until it is done.
    bool drive(const QByteArray& command)
    {
        m_program.write(command + '\n');
        return !line("done", HungRunMs).isEmpty();
    }

    // The program's shown windows by name.
    QMap<QString, xcb_window_t> windows()
    {
        QMap<QString, xcb_window_t> shown;
        m_program.write("windows\n");
        for (;;) {
            const QByteArray l = line("", HungRunMs);
            if (l.isEmpty() || l == "done")
                return shown;
            const QList<QByteArray> words = l.split(' ');
            if (words.value(0) == "window")
                shown.insert(QString::fromLatin1(words.value(1)), xcb_window_t(words.value(2).toULongLong()));
        }
    }

    // Waits until each window is on screen and, with a window manager, managed by it.
    bool onScreen(const QMap<QString, xcb_window_t>& shown)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < HungRunMs) {
            const std::vector<xcb_window_t> order = m_x.stacking();
            const bool all = std::all_of(shown.begin(), shown.end(), [&](xcb_window_t id) {
                return m_x.viewable(id) && std::find(order.begin(), order.end(), id) != order.end();
            });
            if (all)
                return true;
            m_program.waitForReadyRead(50);
        }
        return false;
    }

    XServer m_x;
    QTemporaryDir m_dir;
    QProcess m_program;
    QByteArray m_out;
    // Every line the driver has written so far.
    QList<QByteArray> m_lines;
};
