// The sound server stops and starts again on the same socket while a player keeps playing: every play still reports
// its end meanwhile, and sound is heard again after the restart without restarting the program.
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"
#include "support/EventLoop.h"
#include "support/SinkMonitor.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <sndfile.h>

namespace
{

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Bounds only a run that hangs: a machine however busy reaches it never.
constexpr int HungRunMs = 30000;

// The length of a sound file in milliseconds.
double lengthMs(const QString& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return 0;
    sf_close(file);
    return info.samplerate > 0 ? 1000.0 * double(info.frames) / info.samplerate : 0;
}

// A PulseAudio server of the test's own with a null sink, on a socket in a temporary folder that stays the same
// across restarts.
class PrivateServer
{
public:
    ~PrivateServer() { stop(); }

    QString socket() const { return m_runtime.filePath(QStringLiteral("pulse/native")); }

    bool start()
    {
        QDir(m_runtime.path()).mkpath(QStringLiteral("home"));
        QDir(m_runtime.path()).mkpath(QStringLiteral("pulse"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_runtime.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_runtime.filePath(QStringLiteral("home/.config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_runtime.filePath(QStringLiteral("pulse")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), m_runtime.filePath(QStringLiteral("pulse")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString());
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("pulseaudio"),
            { QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"), QStringLiteral("-n"),
                QStringLiteral("-F"), QStringLiteral("/dev/null"),
                QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket()),
                QStringLiteral("--load=module-null-sink sink_name=restart_null rate=48000"),
                QStringLiteral("--log-target=file:%1").arg(m_runtime.filePath(QStringLiteral("server.log"))) });
        if (!m_server.waitForStarted(5000))
            return false;
        auto answers = [&] {
            QProcess info;
            info.setStandardOutputFile(QProcess::nullDevice());
            info.setStandardErrorFile(QProcess::nullDevice());
            info.start(
                QStringLiteral("pactl"), { QStringLiteral("--server=unix:") + socket(), QStringLiteral("info") });
            return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
        };
        return RunUntil([&] { return m_server.state() != QProcess::Running || answers(); }, 15000)
            && m_server.state() == QProcess::Running;
    }

    // Stops the server as its service would (SIGTERM), or as a crash does (SIGKILL).
    void stop(bool crash = false)
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        if (crash)
            m_server.kill();
        else
            m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_runtime;
    QProcess m_server;
};

constexpr const char* ChildVariable = "TESSALY_SERVER_RESTART_CHILD";

struct Case {
    const char* name;
    bool crash; // killed rather than stopped
};

class ServerRestartOnServerTest : public ::testing::TestWithParam<Case>
{
};

// The test's process has already met the default server (the engine of Qt's sound is made once per process): the
// scenario runs in a child process of the same test program, which meets only the test's own server.
TEST_P(ServerRestartOnServerTest, SoundComesBackAfterTheServerRestarts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
        if (qEnvironmentVariableIntValue("TESSALY_REQUIRE_SOUND_SERVER") == 1)
            FAIL() << "pulseaudio and parec are required here";
        GTEST_SKIP() << "pulseaudio or parec is not installed";
    }
    if (!qEnvironmentVariableIsSet(ChildVariable)) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_filter=%1.%2")
                    .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name())) });
        ASSERT_TRUE(child.waitForStarted(10000));
        const bool finished = child.waitForFinished(150000);
        if (!finished)
            child.kill();
        child.waitForFinished(5000);
        const QByteArray output = child.readAll();
        std::fputs(output.constData(), stdout);
        ASSERT_TRUE(finished) << "the child hung";
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "the child crashed";
        EXPECT_EQ(child.exitCode(), 0);
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << "the child did not pass";
        return;
    }

    PrivateServer server;
    ASSERT_TRUE(server.start()) << "the private server does not start";
    // Before the first use of Qt's sound, which connects to this server from now on.
    qputenv("PULSE_SERVER", ("unix:" + server.socket()).toLocal8Bit());
    qputenv("PULSE_SINK", "restart_null");
    ASSERT_FALSE(QMediaDevices::defaultAudioOutput().isNull()) << "Qt sees no output on the private server";

    QTemporaryDir dir;
    const QList<int> lengths = { 200, 250, 300 };
    std::vector<std::vector<float>> heard;
    std::vector<double> fileMs; // each sound's length as written
    for (int i = 0; i < lengths.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("%1.wav").arg(i));
        ASSERT_TRUE(WriteNoiseSound(path, lengths[i], unsigned(40 + i)));
        heard.push_back(ResampledMono(path, SinkMonitor::Rate));
        fileMs.push_back(lengthMs(path));
        ASSERT_GT(fileMs.back(), 0);
    }

    const MediaBackendFactory previous = CurrentMediaBackendFactory();
    SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Automatic));
    MMControl player;
    SetMediaBackendFactory(previous);
    player.setDeviceType(QStringLiteral("WaveAudio"));

    // Plays one sound after another, 30 ms after each end, while going is true.
    struct Play {
        int sound;
        Clock::time_point asked;
        std::optional<Clock::time_point> ended; // the first end reported
        int code = 0;
        int ends = 0;
    };
    std::vector<Play> plays;
    bool going = true;
    std::function<void()> playNext = [&] {
        const int sound = int(plays.size()) % int(lengths.size());
        player.setFileName(dir.filePath(QStringLiteral("%1.wav").arg(sound)));
        player.Open();
        player.setNotify(true);
        plays.push_back({ sound, Clock::now(), std::nullopt, 0 });
        player.Play();
    };
    player.Done = [&](int code) {
        Play& p = plays.back();
        if (p.ends++ > 0)
            return;
        p.ended = Clock::now();
        p.code = code;
        // Whether to go on is asked when the next play is due: the test may have ended the
        // run in between.
        QTimer::singleShot(30, &player, [&] {
            if (going)
                playNext();
        });
    };

    // Three times: the server goes away while a sound plays and comes back a second later; its sink is recorded
    // after the restart.
    struct Cycle {
        Clock::time_point stopped, restarted;
        size_t playsBefore, firstAfter, lastAfter;
        std::vector<float> recording;
        std::unique_ptr<SinkMonitor> monitor;
    };
    std::vector<Cycle> cycles(3);
    playNext();
    for (Cycle& c : cycles) {
        RunFor(1500);
        server.stop(GetParam().crash);
        c.stopped = Clock::now();
        c.playsBefore = plays.size();
        RunFor(1000);
        ASSERT_TRUE(server.start()) << "the private server does not start again";
        c.restarted = Clock::now();
        c.firstAfter = plays.size();
        c.monitor = std::make_unique<SinkMonitor>();
        ASSERT_TRUE(c.monitor->start());
        ASSERT_TRUE(RunUntil([&] { return c.monitor->sampleCount() > SinkMonitor::Rate / 5; }, HungRunMs));
        RunFor(7000);
        c.monitor->stop();
        c.lastAfter = plays.size() - 1; // the one playing now is not recorded whole
    }
    going = false;
    RunUntil([&] { return plays.back().ended.has_value(); }, HungRunMs);
    RunFor(100); // an end reported twice comes soon after the first

    // Every play reported its end once, successfully, in the order of the plays and not before its length had
    // passed.
    Clock::time_point previousEnd = plays.front().asked;
    for (size_t i = 0; i < plays.size(); ++i) {
        const Play& p = plays[i];
        ASSERT_TRUE(p.ended) << "play " << i << " never reported its end";
        EXPECT_EQ(p.ends, 1) << "play " << i;
        EXPECT_EQ(p.code, mciSuccessful) << "play " << i;
        EXPECT_GE(msBetween(previousEnd, *p.ended), 0) << "play " << i << " ended before the one before it";
        EXPECT_GE(msBetween(p.asked, *p.ended), fileMs[size_t(p.sound)]) << "play " << i << " ended early";
        previousEnd = *p.ended;
    }

    // After each restart the plays are heard again, whole.
    for (size_t k = 0; k < cycles.size(); ++k) {
        const Cycle& c = cycles[k];
        EXPECT_GT(c.firstAfter, c.playsBefore) << "cycle " << k << ": no play while the server was away";
        const std::vector<float> x = ToFloat(c.monitor->samples());
        std::optional<double> back;
        int heardAfter = 0;
        for (size_t i = c.firstAfter; i < c.lastAfter; ++i) {
            const HeardSound h = FindSound(x, heard[size_t(plays[i].sound)], c.monitor->indexAt(plays[i].asked));
            if (!h.intact())
                continue;
            ++heardAfter;
            if (!back)
                back = msBetween(c.restarted, c.monitor->timeOf(h.onset));
        }
        EXPECT_TRUE(back) << "cycle " << k << ": no sound heard after the restart";
        EXPECT_GE(heardAfter, 3) << "cycle " << k;
        std::printf("Cycle %zu: server away %.0f ms, %zu plays meanwhile; after its restart, sound back in %.0f ms; "
                    "%d of %zu later plays heard whole\n",
            k, msBetween(c.stopped, c.restarted), c.firstAfter - c.playsBefore, back.value_or(-1), heardAfter,
            c.lastAfter - c.firstAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerRestartOnServerTest,
    ::testing::Values(Case { "Stopped", false }, Case { "Killed", true }),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
