// On a real X server the start-up learns the window manager's frame when one runs, without waiting for it, and
// awaits no frame when none runs.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace
{

struct Learned {
    bool windowManager = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    qint64 ms = -1;
    qint64 returned = -1;
    bool awaited = false;
};

class WindowManagerFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        ASSERT_FALSE(xvfb.isEmpty()) << "Xvfb is missing (scripts/setup installs it)";
        // The server writes its display number on standard output once it takes connections.
        m_server.start(xvfb,
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24") });
        ASSERT_TRUE(m_server.waitForStarted(5000));
        QByteArray out;
        QElapsedTimer waited;
        waited.start();
        while (!out.contains('\n') && waited.elapsed() < 10000) {
            m_server.waitForReadyRead(200);
            out += m_server.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains('\n')) << "Xvfb gave no display";
        m_display = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
    }

    void TearDown() override
    {
        stop(m_windowManager);
        stop(m_server);
    }

    static void stop(QProcess& p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    void startWindowManager()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        ASSERT_FALSE(openbox.isEmpty()) << "openbox is missing (scripts/setup installs it)";
        m_windowManager.setProcessEnvironment(environment());
        m_windowManager.start(openbox, { QStringLiteral("--sm-disable") });
        ASSERT_TRUE(m_windowManager.waitForStarted(5000));
    }

    Learned probe(bool waitForWindowManager)
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral(FRAME_PROBE_PATH),
            waitForWindowManager ? QStringList { QStringLiteral("--wait-for-wm") } : QStringList {});
        Learned learned;
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished(5000);
            ADD_FAILURE() << "the probe did not end";
            return learned;
        }
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        static const QRegularExpression line(QStringLiteral(
            "wm (\\d) frame (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+) ms (\\d+) returned (\\d+) awaited (\\d)"));
        const QRegularExpressionMatch m = line.match(out);
        if (!m.hasMatch()) {
            ADD_FAILURE() << "probe said: " << out.toStdString() << p.readAllStandardError().toStdString();
            return learned;
        }
        learned.windowManager = m.captured(1) == QLatin1String("1");
        learned.left = m.captured(2).toInt();
        learned.top = m.captured(3).toInt();
        learned.right = m.captured(4).toInt();
        learned.bottom = m.captured(5).toInt();
        learned.ms = m.captured(6).toLongLong();
        learned.returned = m.captured(7).toLongLong();
        learned.awaited = m.captured(8) == QLatin1String("1");
        return learned;
    }

    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
};

TEST_F(WindowManagerFrameTest, WithoutAWindowManagerNoFrameIsAwaited)
{
    const Learned learned = probe(false);
    EXPECT_FALSE(learned.windowManager);
    EXPECT_FALSE(learned.awaited);
    EXPECT_EQ(learned.left + learned.top + learned.right + learned.bottom, 0);
    // The old wait lasted a full second; asking the server takes a few round trips.
    EXPECT_LT(learned.ms, 500);
}

TEST_F(WindowManagerFrameTest, AWindowManagersFrameIsLearned)
{
    startWindowManager();
    // The program awaits the frame for a second while it starts; a machine too busy for the window manager to frame
    // the probe's window in that time is asked again, as the test is about the frame, not the machine's load.
    Learned learned = probe(true);
    for (int again = 0; again < 3 && learned.top == 0 && learned.ms >= 1000; ++again)
        learned = probe(true);
    EXPECT_TRUE(learned.windowManager);
    // The start-up goes on at once; the frame comes while the program runs.
    EXPECT_TRUE(learned.awaited);
    EXPECT_GT(learned.top, 0) << "a title bar; learned in " << learned.ms << " ms";
    EXPECT_GE(learned.left, 0);
    EXPECT_GE(learned.bottom, 0);
}

} // namespace
