#include "support/SinkMonitor.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

QString SoundServerMissing()
{
    QProcess info;
    info.start(QStringLiteral("pactl"), { QStringLiteral("info") });
    if (!info.waitForStarted(5000))
        return QStringLiteral("pactl is not installed (Debian's pulseaudio-utils)");
    if (!info.waitForFinished(5000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return QStringLiteral("no PulseAudio server answers (scripts/test starts one)");
    QProcess parec;
    parec.start(QStringLiteral("parec"), { QStringLiteral("--version") });
    if (!parec.waitForStarted(5000) || !parec.waitForFinished(5000))
        return QStringLiteral("parec is not installed (Debian's pulseaudio-utils)");
    return {};
}

SinkMonitor::~SinkMonitor()
{
    stop();
}

bool SinkMonitor::start()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string rate = "--rate=" + std::to_string(Rate);
    const char* argv[] = { "parec", "--device=@DEFAULT_MONITOR@", "--raw", "--format=s16le", rate.c_str(),
        "--channels=1", "--latency-msec=2", "--client-name=tessaly-test-monitor", nullptr };
    const int spawned = posix_spawnp(&m_pid, "parec", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        m_pid = -1;
        return false;
    }
    m_fd = pipeFds[0];
    m_stopping = false;
    m_reader = std::thread([this] { readLoop(m_fd); });
    return true;
}

void SinkMonitor::stop()
{
    if (m_pid > 0) {
        m_stopping = true;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    if (m_reader.joinable())
        m_reader.join();
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

void SinkMonitor::readLoop(int fd)
{
    char buffer[4096];
    int odd = -1; // a byte left from a read that ended inside a sample
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        const Moment at = std::chrono::steady_clock::now();
        std::lock_guard<std::mutex> lock(m_mutex);
        ssize_t i = 0;
        if (odd >= 0) {
            m_samples.push_back(static_cast<qint16>(quint16(quint8(odd)) | quint16(quint8(buffer[0])) << 8));
            odd = -1;
            i = 1;
        }
        for (; i + 1 < n; i += 2)
            m_samples.push_back(static_cast<qint16>(quint16(quint8(buffer[i])) | quint16(quint8(buffer[i + 1])) << 8));
        if (i < n)
            odd = quint8(buffer[i]);
        m_reads.push_back({ at, static_cast<qint64>(m_samples.size()) });
    }
}

std::vector<qint16> SinkMonitor::samples() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_samples;
}

qint64 SinkMonitor::sampleCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<qint64>(m_samples.size());
}

namespace
{
std::chrono::nanoseconds samplesToNs(qint64 n)
{
    return std::chrono::nanoseconds(n * 1'000'000'000LL / SinkMonitor::Rate);
}
} // namespace

SinkMonitor::Moment SinkMonitor::timeOf(qint64 i) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::upper_bound(m_reads.begin(), m_reads.end(), i, [](qint64 v, const Read& r) { return v < r.end; });
    if (it == m_reads.end())
        return m_reads.empty() ? Moment {} : m_reads.back().at + samplesToNs(i - m_reads.back().end);
    Moment best = it->at - samplesToNs(it->end - i);
    for (auto next = it; next != m_reads.end() && next - it < 50; ++next)
        best = std::min(best, next->at - samplesToNs(next->end - i));
    return best;
}

qint64 SinkMonitor::indexAt(Moment at) const
{
    qint64 lo = 0;
    qint64 hi = sampleCount();
    while (lo < hi) {
        const qint64 mid = (lo + hi) / 2;
        if (timeOf(mid) < at)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::vector<float> ResampledMono(const QString& path, int rate)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> frames(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    std::vector<float> mono(static_cast<size_t>(info.frames));
    for (sf_count_t f = 0; f < info.frames; ++f) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c)
            sum += frames[static_cast<size_t>(f * info.channels + c)];
        mono[static_cast<size_t>(f)] = sum / info.channels;
    }
    const double ratio = static_cast<double>(info.samplerate) / rate;
    const auto outFrames = static_cast<size_t>(std::floor(mono.size() / ratio));
    std::vector<float> out(outFrames);
    for (size_t i = 0; i < outFrames; ++i) {
        const double x = i * ratio;
        const auto a = std::min(static_cast<size_t>(x), mono.size() - 1);
        const auto b = std::min(a + 1, mono.size() - 1);
        const double t = x - static_cast<double>(a);
        out[i] = static_cast<float>(mono[a] * (1 - t) + mono[b] * t);
    }
    return out;
}

double Correlation(const std::vector<float>& x, const std::vector<float>& t, qint64 offset, qint64 from, qint64 n)
{
    if (offset < 0 || from < 0)
        return 0;
    n = std::min({ n, static_cast<qint64>(t.size()) - from, static_cast<qint64>(x.size()) - offset - from });
    if (n <= 0)
        return 0;
    double xt = 0, xx = 0, tt = 0;
    for (qint64 k = 0; k < n; ++k) {
        const double a = x[static_cast<size_t>(offset + from + k)];
        const double b = t[static_cast<size_t>(from + k)];
        xt += a * b;
        xx += a * a;
        tt += b * b;
    }
    return xx > 0 && tt > 0 ? xt / std::sqrt(xx * tt) : 0;
}

qint64 BestFit(
    const std::vector<float>& x, const std::vector<float>& t, qint64 lo, qint64 hi, qint64 n, int step, double* score)
{
    qint64 best = lo;
    double bestScore = -2;
    for (qint64 o = std::max<qint64>(0, lo); o <= hi; o += step) {
        const double c = Correlation(x, t, o, 0, n);
        if (c > bestScore) {
            bestScore = c;
            best = o;
        }
    }
    if (score)
        *score = bestScore;
    return best;
}

bool WriteNoiseSound(const QString& path, int milliseconds, unsigned seed, int rate, int channels)
{
    QDir().mkpath(QFileInfo(path).path());
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = sf_count_t(milliseconds) * info.samplerate / 1000;
    std::vector<short> samples(static_cast<size_t>(frames * channels));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    double recent[4] = { noise(random), noise(random), noise(random), noise(random) };
    for (sf_count_t i = 0; i < frames; ++i) {
        recent[i % 4] = noise(random);
        for (int c = 0; c < channels; ++c)
            samples[size_t(i * channels + c)] = short(16000 * (recent[0] + recent[1] + recent[2] + recent[3]) / 4);
    }
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    sf_close(file);
    return written;
}

std::vector<float> ToFloat(const std::vector<qint16>& samples)
{
    std::vector<float> x(samples.size());
    std::transform(samples.begin(), samples.end(), x.begin(), [](qint16 v) { return v / 32768.0f; });
    return x;
}

HeardSound FindSound(const std::vector<float>& x, const std::vector<float>& t, qint64 from)
{
    const qint64 ms = SinkMonitor::Rate / 1000;
    const qint64 len = static_cast<qint64>(t.size());
    HeardSound h;
    // The best fit of its first 20 ms, then to the sample by the whole of it.
    h.at = BestFit(x, t, from, from + 800 * ms, 20 * ms, 3, &h.whole);
    h.at = BestFit(x, t, h.at - 3, h.at + 3, len, 1, &h.whole);
    h.attack = Correlation(x, t, h.at, 0, ms);
    h.end = Correlation(x, t, h.at, len - 10 * ms, 10 * ms);
    auto level = [&](qint64 n) {
        double xt = 0, tt = 0;
        for (qint64 k = 0; k < n && h.at + k < qint64(x.size()); ++k) {
            xt += double(x[size_t(h.at + k)]) * t[size_t(k)];
            tt += double(t[size_t(k)]) * t[size_t(k)];
        }
        return tt > 0 ? xt / tt : 0;
    };
    const double gain = level(len);
    h.attackLevel = gain > 0 ? level(ms) / gain : 0;
    h.onset = h.at;
    while (h.onset < h.at + len && h.onset < qint64(x.size()) && std::abs(x[size_t(h.onset)]) < 0.02f)
        ++h.onset;
    return h;
}

void RequireSoundServer()
{
    const QString missing = SoundServerMissing();
    if (!missing.isEmpty()) {
        if (qEnvironmentVariableIntValue("TESSALY_REQUIRE_SOUND_SERVER") == 1)
            FAIL() << "a sound server is required here: " << missing.toStdString();
        GTEST_SKIP() << "no sound server to play on: " << missing.toStdString();
    }
    if (QMediaDevices::defaultAudioOutput().isNull())
        FAIL() << "the server answers but Qt sees no audio output";
}

double LongestGapMs(const std::vector<float>& x, const std::vector<float>& t, qint64 from, int searchMs)
{
    const qint64 ms = SinkMonitor::Rate / 1000;
    const qint64 head = std::min<qint64>(20 * ms, qint64(t.size()));
    // On a busy machine the recorder's reads come late, and a moment's index with them: the sound may have
    // started up to half a second before from.
    const qint64 first = std::max<qint64>(0, from - 500 * ms);
    const qint64 last = std::min<qint64>(qint64(x.size()) - head, std::max<qint64>(0, from) + searchMs * ms);
    if (head < ms || last < first)
        return -1;
    double score = 0;
    qint64 at = BestFit(x, t, first, last, head, 3, &score);
    at = BestFit(x, t, at - 3, std::min(at + 3, last), head, 1, &score);
    if (score < 0.9)
        return -1;
    auto loud = [&](qint64 i) {
        double sum = 0;
        for (qint64 k = at + i * ms; k < at + (i + 1) * ms; ++k)
            sum += double(x[size_t(k)]) * x[size_t(k)];
        return std::sqrt(sum / double(ms)) > 0.02;
    };
    const qint64 soundMs = qint64(t.size()) / ms;
    const qint64 end = std::min<qint64>((qint64(x.size()) - at) / ms, 3000);
    qint64 heard = 0;
    qint64 run = 0;
    qint64 longest = 0;
    for (qint64 i = 0; i < end && heard < soundMs - 2; ++i) {
        if (loud(i)) {
            ++heard;
            longest = std::max(longest, run);
            run = 0;
        } else {
            ++run;
        }
    }
    return heard >= soundMs - 2 ? double(longest) : -1;
}
