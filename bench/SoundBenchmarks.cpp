#include "SoundBenchmarks.h"

#include "BenchContext.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"

#ifdef TESSALY_BENCH_SERVER
#include "support/SinkMonitor.h"
#endif

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sndfile.h>
#include <vector>

namespace
{

// Syllables of the chain, each with a recording of its own.
const char* const Chain = "ni3 hao3 huan1 ying2 shi3 yong4 tai4 sha1 li4 xie4 zai4 jian4";

constexpr int SampleRate = 22050;

// A program folder with "Phonetic Symbols/<Letter>/<syllable>.wav" for every syllable
// of the chain, and the shared player wired as the backdrop wires it.
class SoundStage
{
public:
    SoundStage()
    {
        const int length = Options().smoke ? 20 : 150;
        const QStringList syllables = QString::fromLatin1(Chain).split(QLatin1Char(' '));
        double hertz = 220;
        for (const QString& s : syllables) {
            const QString path = m_dir.path() + QLatin1Char('/') + SyllableRecording(s);
            QDir().mkpath(QFileInfo(path).path());
            m_ok = WriteToneRecording(path, length, hertz) && m_ok;
            hertz *= 1.12;
        }
        m_player = std::make_unique<MMControl>();
        m_player->setDeviceType(QStringLiteral("WaveAudio"));
        m_player->Done = [](int notifyCode) { DispatchCompletion(notifyCode); };
    }

    ~SoundStage()
    {
        SetSharedPlayer(m_owner, nullptr);
        SetPlaybackObserver({});
    }

    bool ok() const { return m_ok && m_dir.isValid(); }
    MMControl& player() { return *m_player; }
    // Owns the stage's links in place of the backdrop and the drill.
    Form& owner() { return m_owner; }

    // Puts the stage in place: state reset, AppFolder, the shared player, no end step.
    void enter()
    {
        ResetProgramState();
        ResetCompletionSteps();
        AppFolder = m_dir.path() + QLatin1Char('/');
        SetSharedPlayer(m_owner, m_player.get());
    }

    QString recording(const QString& syllable) const { return AppFolder + SyllableRecording(syllable); }

private:
    QTemporaryDir m_dir;
    bool m_ok = true;
    Form m_owner { QStringLiteral("SoundStage") };
    std::unique_ptr<MMControl> m_player;
};

std::unique_ptr<SoundStage> g_stage;

SoundStage& stage()
{
    if (!g_stage)
        g_stage = std::make_unique<SoundStage>();
    return *g_stage;
}

// PlaySound on the shared player, as a caller with code 0 starts a recording.
void playToFirstSample(benchmark::State& state)
{
    SoundStage& st = stage();
    if (!st.ok()) {
        state.SkipWithError("cannot write the recordings");
        return;
    }
    st.enter();
    std::optional<Clock::time_point> first;
    SetPlaybackObserver({ [&](const MMControl& c, Clock::time_point at) {
                             if (&c == &st.player())
                                 first = at;
                         },
        {} });
    const QStringList syllables = QString::fromLatin1(Chain).split(QLatin1Char(' '));
    int i = 0;
    for (auto _ : state) {
        const QString path = st.recording(syllables.at(i++ % syllables.size()));
        first.reset();
        const Clock::time_point start = Clock::now();
        PlaySound(path, 0);
        if (!first) {
            state.SkipWithError("no sample reached the output");
            break;
        }
        const double latency = seconds(*first - start);
        state.SetIterationTime(latency);
        Samples()["sound/play"].push_back(latency);
        st.player().Close();
    }
    SetPlaybackObserver({});
}

// One QueueSyllables chain per iteration, the event loop running until its end step;
// every syllable after the first gives one hand-over.
void syllableHandOver(benchmark::State& state)
{
    SoundStage& st = stage();
    if (!st.ok()) {
        state.SkipWithError("cannot write the recordings");
        return;
    }
    st.enter();
    std::optional<Clock::time_point> lastEnd;
    std::vector<double> gaps;
    SetPlaybackObserver({ [&](const MMControl& c, Clock::time_point at) {
                             if (&c == &st.player() && lastEnd)
                                 gaps.push_back(seconds(at - *std::exchange(lastEnd, std::nullopt)));
                         },
        [&](const MMControl& c, Clock::time_point at) {
            if (&c == &st.player())
                lastEnd = at;
        } });

    QEventLoop loop;
    // The vocabulary drill's end step stands for "the queue has ended".
    RegisterQueueEndStep(st.owner(), QueueEndVocabulary, [&loop] { loop.quit(); });
    QString chain = QString::fromLatin1(Chain);
    if (Options().smoke)
        chain = chain.section(QLatin1Char(' '), 0, 2);
    const int syllables = int(chain.count(QLatin1Char(' '))) + 1;
    for (auto _ : state) {
        gaps.clear();
        lastEnd.reset();
        CurrentTask = 3;
        LoopGuard guard(loop);
        guard.start(syllables * 1000 + 5000);
        QueueSyllables(chain);
        loop.exec();
        if (guard.timedOut() || int(gaps.size()) != syllables - 1) {
            state.SkipWithError("the chain did not reach its end");
            break;
        }
        double total = 0;
        for (double g : gaps) {
            total += g;
            Samples()["sound/handover"].push_back(g);
        }
        state.SetIterationTime(total / double(gaps.size()));
    }
    RegisterQueueEndStep(st.owner(), QueueEndVocabulary, {});
    CurrentTask = 0;
    SetPlaybackObserver({});
}

#ifdef TESSALY_BENCH_SERVER
// The event loop runs until done() holds (at most ms), or for ms.
bool runUntil(const std::function<bool()>& done, int ms)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start(1);
    if (!done())
        loop.exec();
    return done();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Starts a recording of the sink's monitor; false, with the benchmark skipped, when it records nothing.
bool startRecording(SinkMonitor& monitor, benchmark::State& state)
{
    if (monitor.start() && runUntil([&] { return monitor.sampleCount() > SinkMonitor::Rate / 5; }, 5000))
        return true;
    state.SkipWithError("the sink's monitor records nothing");
    return false;
}

// The shared player on the sound server's default output, wired as the backdrop wires it, with the program folder
// in dir, and a recording of the sink's monitor.
class ServerStage
{
public:
    ServerStage(const QTemporaryDir& dir, const QString& name)
        : m_owner { name }
    {
        ResetProgramState();
        ResetCompletionSteps();
        AppFolder = dir.path() + QLatin1Char('/');
        const MediaBackendFactory previous = CurrentMediaBackendFactory();
        SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Automatic));
        m_player = std::make_unique<MMControl>();
        SetMediaBackendFactory(previous);
        m_player->setDeviceType(QStringLiteral("WaveAudio"));
        m_player->Done = [](int notifyCode) { DispatchCompletion(notifyCode); };
        SetSharedPlayer(m_owner, m_player.get());
    }

    ~ServerStage()
    {
        monitor.stop();
        SetSharedPlayer(m_owner, nullptr);
    }

    bool record(benchmark::State& state) { return startRecording(monitor, state); }

    MMControl& player() { return *m_player; }
    Form& owner() { return m_owner; }
    SinkMonitor monitor;

private:
    Form m_owner;
    std::unique_ptr<MMControl> m_player;
};

// The shared player on the sound server's default output (scripts/bench gives it a
// private null sink), heard in a recording of the sink's monitor: from PlaySound to the
// first sound heard, and between queued syllables beyond the files' own silence (the
// recordings have none).
void onServer(benchmark::State& state)
{
    const QString missing = SoundServerMissing();
    if (!missing.isEmpty()) {
        state.SkipWithError(("no sound server: " + missing).toStdString().c_str());
        return;
    }
    QTemporaryDir dir;
    const QStringList syllables = QString::fromLatin1(Chain).split(QLatin1Char(' '));
    std::map<QString, std::vector<float>> heard;
    unsigned seed = 1;
    for (const QString& s : syllables) {
        const QString path = dir.path() + QLatin1Char('/') + SyllableRecording(s);
        if (!WriteNoiseSound(path, 150, seed++)) {
            state.SkipWithError("cannot write the recordings");
            return;
        }
        heard[s] = ResampledMono(path, SinkMonitor::Rate);
    }
    ServerStage stage(dir, QStringLiteral("SoundServerStage"));
    if (!stage.record(state))
        return;
    MMControl& player = stage.player();
    Form& owner = stage.owner();
    SinkMonitor& monitor = stage.monitor;
    struct Expected {
        QString syllable;
        std::optional<Clock::time_point> asked;
    };
    bool queueEnded = false;
    RegisterQueueEndStep(owner, QueueEndVocabulary, [&] { queueEnded = true; });
    for (auto _ : state) {
        std::vector<Expected> expected;
        // Single plays 100 ms apart, then chains that hand over from syllable to syllable.
        for (int i = 0; i < 40; ++i) {
            runUntil([&] { return player.Mode() != mciModePlay; }, 3000);
            runFor(100);
            const QString s = syllables.at(i % syllables.size());
            expected.push_back({ s, Clock::now() });
            PlaySound(AppFolder + SyllableRecording(s), 0);
        }
        for (int q = 0; q < 4; ++q) {
            runUntil([&] { return player.Mode() != mciModePlay; }, 3000);
            runFor(100);
            for (int k = 0; k < syllables.size(); ++k)
                expected.push_back({ syllables.at(k), k == 0 ? std::optional(Clock::now()) : std::nullopt });
            CurrentTask = 3;
            queueEnded = false;
            QueueSyllables(QString::fromLatin1(Chain));
            runUntil([&] { return queueEnded; }, 20000);
        }
        runFor(300);
        const std::vector<float> x = ToFloat(monitor.samples());
        qint64 previousEnd = 0;
        std::vector<double> latencies;
        for (const Expected& e : expected) {
            const std::vector<float>& t = heard[e.syllable];
            const HeardSound h = FindSound(x, t, std::max<qint64>(0, previousEnd - SinkMonitor::Rate / 100));
            if (!h.found()) {
                state.SkipWithError("a syllable was not heard");
                break;
            }
            if (e.asked) {
                const double latency = seconds(monitor.timeOf(h.onset) - *e.asked);
                latencies.push_back(latency);
                Samples()["sound/server-play"].push_back(latency);
            } else {
                Samples()["sound/server-handover"].push_back(double(h.at - previousEnd) / SinkMonitor::Rate);
            }
            previousEnd = h.at + qint64(t.size());
        }
        state.SetIterationTime(Median(latencies));
    }
    RegisterQueueEndStep(owner, QueueEndVocabulary, {});
    CurrentTask = 0;
}

// The set-up the benchmarks below share: noise recordings of the chain's syllables in dir, 150 to 240 ms long,
// each as the sink's monitor hears it; none, with the benchmark skipped, without a sound server or when they
// cannot be written.
std::optional<std::map<QString, std::vector<float>>> noiseChainOnServer(
    const QTemporaryDir& dir, benchmark::State& state)
{
    const QString missing = SoundServerMissing();
    if (!missing.isEmpty()) {
        state.SkipWithError(("no sound server: " + missing).toStdString().c_str());
        return std::nullopt;
    }
    std::map<QString, std::vector<float>> heard;
    bool ok = dir.isValid();
    unsigned seed = 1;
    int ms = 150;
    for (const QString& s : QString::fromLatin1(Chain).split(QLatin1Char(' '))) {
        const QString path = dir.path() + QLatin1Char('/') + SyllableRecording(s);
        ok = ok && WriteNoiseSound(path, ms, seed++);
        heard[s] = ResampledMono(path, SinkMonitor::Rate);
        ms = ms >= 240 ? 150 : ms + 30;
    }
    if (ok)
        return heard;
    state.SkipWithError("cannot write the recordings");
    return std::nullopt;
}

// A player made as a window makes it at its load, its first Open and Play (after the window has been up for a
// moment) against a later one on the same player: from the Open to the first sample handed to the output.
void firstPlay(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!noiseChainOnServer(dir, state))
        return;
    const QString path = dir.path() + QLatin1Char('/') + SyllableRecording(QStringLiteral("ni3"));
    // A recording of the sink keeps it rendering in short steps, as a sound card does.
    SinkMonitor monitor;
    if (!startRecording(monitor, state))
        return;
    const MediaBackendFactory previous = CurrentMediaBackendFactory();
    SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Automatic));
    std::optional<Clock::time_point> first;
    const MMControl* watched = nullptr;
    SetPlaybackObserver({ [&](const MMControl& c, Clock::time_point at) {
                             if (&c == watched && !first)
                                 first = at;
                         },
        {} });
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            auto player = std::make_unique<MMControl>();
            player->setDeviceType(QStringLiteral("WaveAudio"));
            watched = player.get();
            runFor(300);
            for (const char* which : { "sound/first-play", "sound/later-play" }) {
                runUntil([&] { return player->Mode() != mciModePlay; }, 3000);
                runFor(100);
                first.reset();
                const Clock::time_point start = Clock::now();
                player->setFileName(path);
                player->Open();
                player->Play();
                if (!runUntil([&] { return first.has_value(); }, 3000)) {
                    state.SkipWithError("no sample reached the output");
                    break;
                }
                Samples()[which].push_back(seconds(*first - start));
            }
            runUntil([&] { return player->Mode() != mciModePlay; }, 3000);
        }
        state.SetIterationTime(Median(Samples()["sound/first-play"]));
    }
    watched = nullptr;
    monitor.stop();
    SetPlaybackObserver({});
    SetMediaBackendFactory(previous);
}

// 200 syllables on the server while stress-ng keeps twice as many workers busy as there are cores and a handler
// holds the program's event loop for 100 ms every second: the longest dead silence inside each syllable, in the
// recording of the sink's monitor.
void underLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto heard = noiseChainOnServer(dir, state);
    if (!heard)
        return;
    ServerStage stage(dir, QStringLiteral("SoundLoadStage"));
    if (!stage.record(state))
        return;
    MMControl& player = stage.player();
    SinkMonitor& monitor = stage.monitor;
    QProcess stress;
    stress.start(QStringLiteral("stress-ng"),
        { QStringLiteral("--cpu"), QString::number(2 * std::max(1, QThread::idealThreadCount())),
            QStringLiteral("--quiet") });
    if (!stress.waitForStarted(5000)) {
        state.SkipWithError("stress-ng does not start");
        return;
    }
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [] {
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(100);
        while (Clock::now() < until) { }
    });
    busy.start(1000);
    const QStringList syllables = QString::fromLatin1(Chain).split(QLatin1Char(' '));
    struct Played {
        QString syllable;
        Clock::time_point asked;
    };
    for (auto _ : state) {
        std::vector<Played> played;
        for (int i = 0; i < 200; ++i) {
            runUntil([&] { return player.Mode() != mciModePlay; }, 5000);
            runFor(20 + 20 * (i % 3));
            const QString s = syllables.at(i % syllables.size());
            played.push_back({ s, Clock::now() });
            PlaySound(AppFolder + SyllableRecording(s), 0);
        }
        runUntil([&] { return player.Mode() != mciModePlay; }, 5000);
        runFor(400);
        busy.stop();
        const std::vector<float> x = ToFloat(monitor.samples());
        double longest = 0;
        for (const Played& p : played) {
            const double gap = LongestGapMs(x, heard->at(p.syllable), monitor.indexAt(p.asked));
            Samples()["sound/load-gap"].push_back(gap < 0 ? 1e9 : gap / 1000);
            longest = std::max(longest, gap < 0 ? 1e9 : gap);
        }
        state.SetIterationTime(longest / 1000);
    }
    stress.terminate();
    stress.waitForFinished(5000);
}

// A sound cut off in mid-play, as a window's Stop or its closing cuts the shared player's: from the Stop to the last
// sound the sink's monitor hears (up to the next play, 400 ms on), 20 times, stopped 100 to 290 ms into a 700 ms
// recording.
void stopToSilence(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!noiseChainOnServer(dir, state))
        return;
    const QString path = dir.path() + QStringLiteral("/long.wav");
    if (!WriteNoiseSound(path, 700, 99)) {
        state.SkipWithError("cannot write the recordings");
        return;
    }
    ServerStage stage(dir, QStringLiteral("SoundStopStage"));
    if (!stage.record(state))
        return;
    MMControl& player = stage.player();
    SinkMonitor& monitor = stage.monitor;
    for (auto _ : state) {
        std::vector<Clock::time_point> played;
        std::vector<Clock::time_point> stops;
        for (int i = 0; i < 20; ++i) {
            runFor(400);
            played.push_back(Clock::now());
            PlaySound(path, 0);
            runFor(100 + 10 * i);
            stops.push_back(Clock::now());
            player.Stop();
        }
        runFor(400);
        const std::vector<float> x = ToFloat(monitor.samples());
        std::vector<double> silences;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            // The last loud sample before the next play.
            const qint64 from = monitor.indexAt(stops[i]);
            const qint64 to = i + 1 < stops.size() ? monitor.indexAt(played[i + 1]) : qint64(x.size());
            double last = 0;
            for (qint64 k = to - 1; k >= from; --k) {
                if (std::abs(x[std::size_t(k)]) > 0.02f) {
                    last = std::max(0.0, seconds(monitor.timeOf(k) - stops[i]));
                    break;
                }
            }
            silences.push_back(last);
            Samples()["sound/stop"].push_back(last);
        }
        state.SetIterationTime(Median(silences));
    }
}
#endif

} // namespace

// A short recording: a tone with soft edges, 16-bit mono.
bool WriteToneRecording(const QString& path, int milliseconds, double hertz)
{
    SF_INFO info {};
    info.samplerate = SampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = sf_count_t(milliseconds) * SampleRate / 1000;
    std::vector<short> samples(static_cast<std::size_t>(frames));
    for (sf_count_t i = 0; i < frames; ++i) {
        const double edge = std::min(1.0, std::min(double(i), double(frames - i)) / 200.0);
        samples[std::size_t(i)] = short(8000 * edge * std::sin(2 * M_PI * hertz * double(i) / SampleRate));
    }
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    sf_close(file);
    return written;
}

void ReleaseSoundStage()
{
    g_stage.reset();
}

void RegisterSoundBenchmarks()
{
    const bool smoke = Options().smoke;
    benchmark::RegisterBenchmark("sound/play", playToFirstSample)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(smoke ? 1 : 200);
    benchmark::RegisterBenchmark("sound/handover", syllableHandOver)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(smoke ? 1 : 5);
#ifdef TESSALY_BENCH_SERVER
    // Not in the smoke run: the tests have the server's sink to themselves.
    if (!smoke)
        benchmark::RegisterBenchmark("sound/server", onServer)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1);
    if (!smoke) {
        benchmark::RegisterBenchmark("sound/server-first-play", firstPlay)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("sound/server-load", underLoad)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("sound/server-stop", stopToSilence)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1);
    }
#endif
}
