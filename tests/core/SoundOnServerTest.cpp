// On a real sound server every syllable of the shared player is heard whole, from its first millisecond, soon after
// PlaySound, however many play and however fast a queue hands over.
#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"
#include "support/EventLoop.h"
#include "support/ProgramFixture.h"
#include "support/SinkMonitor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

const QStringList Syllables
    = QString::fromLatin1("ni3 hao3 huan1 ying2 shi3 yong4 tai4 sha1 li4 xie4 zai4 jian4").split(QLatin1Char(' '));

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

class SoundOnServerTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        RequireSoundServer();
        if (IsSkipped() || HasFatalFailure())
            return;
        ResetCompletionSteps();
        unsigned seed = 1;
        int ms = 150;
        for (const QString& s : Syllables) {
            const QString path = recording(s);
            // One recording in another format: it follows the others in their stream, converted.
            const bool other = s == Syllables.last();
            ASSERT_TRUE(WriteNoiseSound(path, ms, seed++, other ? 44100 : 22050, other ? 2 : 1));
            m_templates[s] = ResampledMono(path, SinkMonitor::Rate);
            ms = ms >= 240 ? 150 : ms + 30;
        }
        m_previous = CurrentMediaBackendFactory();
        SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Automatic));
        m_player = std::make_unique<MMControl>();
        SetMediaBackendFactory(m_previous);
        m_player->setDeviceType(QStringLiteral("WaveAudio"));
        m_player->Done = [](int code) { DispatchCompletion(code); };
        SetSharedPlayer(linkOwner(), m_player.get());
    }

    void TearDown() override
    {
        SetSharedPlayer(linkOwner(), nullptr);
        m_player.reset();
        ProgramFixture::TearDown();
    }

    QString recording(const QString& syllable) const
    {
        return AppFolder + QStringLiteral("Phonetic Symbols/") + syllable.left(1).toUpper() + QLatin1Char('/')
            + syllable + QStringLiteral(".wav");
    }

    // One syllable expected in the recording, with the moment of its PlaySound when a
    // caller (not the queue) started it.
    struct Expected {
        QString syllable;
        std::optional<Clock::time_point> asked;
    };

    std::map<QString, std::vector<float>> m_templates;
    MediaBackendFactory m_previous;
    std::unique_ptr<MMControl> m_player;
};

TEST_F(SoundOnServerTest, SixtySyllablesAreHeardWholeAndSoon)
{
    SinkMonitor monitor;
    ASSERT_TRUE(monitor.start());
    ASSERT_TRUE(RunUntil([&] { return monitor.sampleCount() > SinkMonitor::Rate / 5; }, 5000))
        << "the monitor records nothing";

    std::vector<Expected> expected;
    int next = 0;
    auto syllable = [&] { return Syllables.at(next++ % Syllables.size()); };

    // Single plays, each started once the one before has ended, after gaps from none
    // to 150 ms; then queues of five that hand over from one syllable to the next.
    const int gaps[] = { 0, 20, 60, 150 };
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(RunUntil([&] { return m_player->Mode() != mciModePlay; }, 3000));
        RunFor(gaps[i % 4]);
        const QString s = syllable();
        expected.push_back({ s, Clock::now() });
        PlaySound(recording(s), 0);
    }
    bool queueEnded = false;
    RegisterQueueEndStep(linkOwner(), QueueEndVocabulary, [&] { queueEnded = true; });
    for (int q = 0; q < 8; ++q) {
        ASSERT_TRUE(RunUntil([&] { return m_player->Mode() != mciModePlay; }, 3000));
        RunFor(q % 2 ? 0 : 80);
        QString chain;
        for (int k = 0; k < 5; ++k) {
            const QString s = syllable();
            chain += s + QLatin1Char(' ');
            expected.push_back({ s, k == 0 ? std::optional(Clock::now()) : std::nullopt });
        }
        CurrentTask = 3;
        queueEnded = false;
        QueueSyllables(chain);
        ASSERT_TRUE(RunUntil([&] { return queueEnded; }, 5000)) << "queue " << q << " did not reach its end";
    }
    RunFor(400);
    monitor.stop();
    ASSERT_EQ(expected.size(), 60u);

    const std::vector<qint16> raw = monitor.samples();
    // TESSALY_MONITOR_DUMP names a file for the recording (raw 16-bit mono at the monitor's rate).
    if (const QString dump = qEnvironmentVariable("TESSALY_MONITOR_DUMP"); !dump.isEmpty()) {
        QFile f(dump);
        if (f.open(QIODevice::WriteOnly))
            f.write(reinterpret_cast<const char*>(raw.data()), qint64(raw.size() * sizeof(qint16)));
    }
    const std::vector<float> x = ToFloat(raw);
    const qint64 ms = SinkMonitor::Rate / 1000;

    std::vector<double> latencies;
    std::vector<double> handOvers;
    qint64 previousEnd = 0;
    int damaged = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        const std::vector<float>& t = m_templates.at(e.syllable);
        const HeardSound h = FindSound(x, t, std::max<qint64>(0, previousEnd - 10 * ms));
        EXPECT_TRUE(h.intact()) << "syllable " << i << " (" << e.syllable.toStdString() << ") at sample " << h.at
                                << ": whole " << h.whole << ", first ms " << h.attack << " at level " << h.attackLevel
                                << ", last 10 ms " << h.end;
        if (!h.found() || (!h.intact() && ++damaged > 3))
            break;
        if (e.asked)
            latencies.push_back(std::chrono::duration<double, std::milli>(monitor.timeOf(h.onset) - *e.asked).count());
        else
            handOvers.push_back(double(h.at - previousEnd) / ms);
        previousEnd = h.at + static_cast<qint64>(t.size());
    }
    const double latency = median(latencies);
    RecordProperty("PlaySoundToAudibleMedianMs", QString::number(latency, 'f', 1).toStdString());
    RecordProperty("HandOverMedianMs", QString::number(median(handOvers), 'f', 1).toStdString());
    std::printf("PlaySound to audible: median %.1f ms of %zu; hand-over beyond the files: median %.1f ms of %zu\n",
        latency, latencies.size(), median(handOvers), handOvers.size());
    EXPECT_LE(latency, 30.0);
}

// Warnings of the sound output ("Sound: ...") while it lives.
class SoundWarnings
{
public:
    SoundWarnings()
    {
        list().clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg && message.startsWith(QLatin1String("Sound:")))
                list().append(message);
        });
    }
    ~SoundWarnings() { qInstallMessageHandler(m_previous); }
    static QStringList& list()
    {
        static QStringList warnings;
        return warnings;
    }

private:
    QtMessageHandler m_previous;
};

bool SuspendSink(bool on)
{
    return QProcess::execute(QStringLiteral("pactl"),
               { QStringLiteral("suspend-sink"), QStringLiteral("@DEFAULT_SINK@"), on ? "1" : "0" })
        == 0;
}

// Resumes the sink when a test ends, however it ends.
struct SinkResumer {
    ~SinkResumer() { SuspendSink(false); }
};

// The server's streams of this program, by their index: a stream replaced gets a new one.
QStringList SinkInputs()
{
    QProcess pactl;
    pactl.start(
        QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs") });
    if (!pactl.waitForFinished(10000))
        return { QStringLiteral("pactl did not answer") };
    QStringList ids;
    for (const QString& line :
        QString::fromUtf8(pactl.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ids.append(line.section(QLatin1Char('\t'), 0, 0));
    return ids;
}

// The server's sink stops taking sound (suspended, as when another program holds the
// device) under a stream that has been taking it: the output moves to a new stream
// within a second, gives up on the device when that one takes nothing either, says so
// once on standard error, and every play still ends.
TEST_F(SoundOnServerTest, OutputThatStopsTakingSoundFallsBackToSilenceOnceWithAWarning)
{
    SoundWarnings warnings;
    const SinkResumer resume;

    QList<int> done;
    m_player->Done = [&](int code) { done.append(code); };
    const QString path = recording(QStringLiteral("ying2"));
    auto play = [&] {
        m_player->setFileName(path);
        m_player->Open();
        m_player->setNotify(true);
        QElapsedTimer clock;
        clock.start();
        const qsizetype before = done.size();
        m_player->Play();
        if (!RunUntil([&] { return done.size() > before; }, 15000))
            return qint64(-1);
        EXPECT_EQ(done.last(), mciSuccessful);
        return clock.elapsed();
    };
    // The stream takes sound until the sink is suspended. A sink that had no stream takes
    // a new one's first sound only at its next round, up to 2 s on.
    ASSERT_GE(play(), 0);
    RunFor(2500);
    ASSERT_TRUE(SuspendSink(true));
    // The first play is written whole and keeps its pace; the second waits behind it in
    // the stream until the stream is given up (after a second); the third waits behind
    // the second in the new stream, which has taken nothing yet and is given a sink's
    // round more (three and a half seconds from its opening).
    const qint64 length = m_player->Length();
    qint64 ms[3];
    for (int i = 0; i < 3; ++i) {
        ms[i] = play();
        ASSERT_GE(ms[i], 0) << "play " << i << " never ended";
        EXPECT_GE(ms[i], length - 5) << "play " << i;
    }
    std::printf("Plays on the suspended sink: %lld, %lld, %lld ms\n", static_cast<long long>(ms[0]),
        static_cast<long long>(ms[1]), static_cast<long long>(ms[2]));
    EXPECT_LT(ms[1] + 1000, ms[2]) << "the stream that had taken sound was not given up sooner than the new one";
    EXPECT_EQ(warnings.list().size(), 1) << warnings.list().join(QLatin1Char('\n')).toStdString();
}

// After a stall the output fell back to silence; once the sink takes sound again, the
// next plays are heard whole, without a restart.
TEST_F(SoundOnServerTest, SoundComesBackOnceTheSinkTakesSoundAgain)
{
    SoundWarnings warnings;
    SinkMonitor monitor;
    ASSERT_TRUE(monitor.start());
    ASSERT_TRUE(RunUntil([&] { return monitor.sampleCount() > SinkMonitor::Rate / 5; }, 5000));

    QList<int> done;
    m_player->Done = [&](int code) { done.append(code); };
    auto play = [&](const QString& syllable) {
        m_player->setFileName(recording(syllable));
        m_player->Open();
        m_player->setNotify(true);
        const qsizetype before = done.size();
        m_player->Play();
        return RunUntil([&] { return done.size() > before; }, 8000) && done.last() == mciSuccessful;
    };

    ASSERT_TRUE(SuspendSink(true));
    const SinkResumer resume;
    for (int i = 0; i < 6 && warnings.list().isEmpty(); ++i)
        ASSERT_TRUE(play(QStringLiteral("ying2"))) << "play " << i << " while the sink is suspended";
    ASSERT_EQ(warnings.list().size(), 1) << "the output never gave up on the suspended sink";

    ASSERT_TRUE(SuspendSink(false));
    const Clock::time_point resumed = Clock::now();
    const QStringList after = { QStringLiteral("ni3"), QStringLiteral("hao3"), QStringLiteral("shi3") };
    std::vector<Clock::time_point> asked;
    for (const QString& s : after) {
        RunFor(100);
        asked.push_back(Clock::now());
        ASSERT_TRUE(play(s)) << s.toStdString();
    }
    RunFor(400);
    monitor.stop();

    const std::vector<float> x = ToFloat(monitor.samples());
    for (qsizetype i = 0; i < after.size(); ++i) {
        const HeardSound h = FindSound(x, m_templates.at(after[i]), monitor.indexAt(asked[size_t(i)]));
        EXPECT_TRUE(h.intact()) << after[i].toStdString() << " after the sink was resumed: whole " << h.whole
                                << ", first ms " << h.attack << ", last 10 ms " << h.end;
        if (i == 0 && h.found())
            std::printf("Resume to the first sound heard: %.1f ms\n",
                std::chrono::duration<double, std::milli>(monitor.timeOf(h.onset) - resumed).count());
    }
}

// The program is too busy to write for longer than the stream holds: the stream runs
// dry in mid-sound, and the server waits for a prebuffer's worth before it plays again.
// The rest of the sound is still heard and the output never gives up on the sink.
TEST_F(SoundOnServerTest, RestOfASoundAfterTheProgramWasBusyIsHeard)
{
    SoundWarnings warnings;
    const QString path = AppFolder + QStringLiteral("long.wav");
    ASSERT_TRUE(WriteNoiseSound(path, 420, 77));
    const QStringList streams = SinkInputs();
    QList<int> done;
    m_player->Done = [&](int code) { done.append(code); };
    for (int round = 0; round < 3; ++round) {
        m_player->setFileName(path);
        m_player->Open();
        m_player->setNotify(true);
        // A handler that keeps the event loop from 120 ms to 470 ms after the play started.
        QTimer::singleShot(120, [] {
            QElapsedTimer busy;
            busy.start();
            while (!busy.hasExpired(350)) { }
        });
        m_player->Play();
        ASSERT_TRUE(RunUntil([&] { return done.size() == round + 1; }, 8000)) << "round " << round;
        EXPECT_EQ(done.last(), mciSuccessful);
        RunFor(1500); // the server has time to take the rest, or to be found stalled
        EXPECT_EQ(SinkInputs(), streams) << "round " << round << ": the output replaced its stream";
    }
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join(QLatin1Char('\n')).toStdString();
}

// Every core busy with another program and the event loop held by a handler for 100 ms
// every second: the syllables still play without a gap.
TEST_F(SoundOnServerTest, SyllablesHaveNoGapWhileTheProgramAndTheMachineAreBusy)
{
    SinkMonitor monitor;
    ASSERT_TRUE(monitor.start());
    ASSERT_TRUE(RunUntil([&] { return monitor.sampleCount() > SinkMonitor::Rate / 5; }, 5000));
    QProcess stress;
    stress.start(QStringLiteral("stress-ng"),
        { QStringLiteral("--cpu"), QString::number(2 * std::max(1, QThread::idealThreadCount())),
            QStringLiteral("--quiet") });
    if (!stress.waitForStarted(5000))
        std::printf("stress-ng is not there: the machine is left as it is\n");
    struct StopStress {
        QProcess& p;
        ~StopStress()
        {
            p.terminate();
            p.waitForFinished(5000);
        }
    } stopStress { stress };
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [] {
        QElapsedTimer held;
        held.start();
        while (!held.hasExpired(100)) { }
    });
    busy.start(1000);

    std::vector<std::pair<QString, Clock::time_point>> played;
    for (int i = 0; i < 36; ++i) {
        ASSERT_TRUE(RunUntil([&] { return m_player->Mode() != mciModePlay; }, 5000));
        RunFor(20 + 20 * (i % 3));
        const QString s = Syllables.at(i % (Syllables.size() - 1));
        played.emplace_back(s, Clock::now());
        PlaySound(recording(s), 0);
    }
    ASSERT_TRUE(RunUntil([&] { return m_player->Mode() != mciModePlay; }, 5000));
    RunFor(400);
    busy.stop();
    monitor.stop();

    const std::vector<float> x = ToFloat(monitor.samples());
    for (const auto& [syllable, asked] : played) {
        const double gap = LongestGapMs(x, m_templates.at(syllable), monitor.indexAt(asked));
        EXPECT_GE(gap, 0) << syllable.toStdString() << " was not heard whole";
        EXPECT_LE(gap, 10) << syllable.toStdString() << " has " << gap << " ms of silence inside";
    }
}

} // namespace
