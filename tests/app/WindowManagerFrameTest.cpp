// On a real X server the start-up learns the window manager's frame when one runs, without waiting for it, and
// awaits no frame when none runs.
#include "XServer.h"

#include <QProcess>
#include <QRegularExpression>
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
        QString why;
        ASSERT_TRUE(m_x.start(why)) << why.toStdString();
    }

    void startWindowManager()
    {
        QString why;
        ASSERT_TRUE(m_x.startWindowManager(why)) << why.toStdString();
    }

    Learned probe(bool waitForWindowManager)
    {
        QProcess p;
        p.setProcessEnvironment(m_x.environment());
        p.start(QStringLiteral(FRAME_PROBE_PATH),
            waitForWindowManager ? QStringList { QStringLiteral("--wait-for-wm") } : QStringList {});
        Learned learned;
        if (!p.waitForFinished(HungRunMs)) {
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

    XServer m_x;
};

TEST_F(WindowManagerFrameTest, WithoutAWindowManagerNoFrameIsAwaited)
{
    const Learned learned = probe(false);
    EXPECT_FALSE(learned.windowManager);
    EXPECT_FALSE(learned.awaited);
    EXPECT_EQ(learned.left + learned.top + learned.right + learned.bottom, 0);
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
