#pragma once

// The sound server's side of a test that plays on a real device: whether a server is
// there, and a recording of its default sink's monitor (parec), each sample stamped
// with the moment it was rendered.

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

// Empty when a PulseAudio (or PipeWire-Pulse) server answers and parec is there; else
// why not.
QString SoundServerMissing();

// For a test's SetUp: skips the test when no sound server answers (fails it instead when
// TESSALY_REQUIRE_SOUND_SERVER=1), and fails it when the server answers but Qt sees no audio
// output. SetUp goes on only when neither happened (check IsSkipped() and HasFatalFailure()).
void RequireSoundServer();

class SinkMonitor
{
public:
    using Moment = std::chrono::steady_clock::time_point;
    static constexpr int Rate = 48000; // mono 16-bit, whatever the sink's own format

    SinkMonitor() = default;
    ~SinkMonitor();
    SinkMonitor(const SinkMonitor&) = delete;
    SinkMonitor& operator=(const SinkMonitor&) = delete;

    // Starts parec on the default sink's monitor; false when it cannot.
    bool start();
    // Stops the recording; the samples stay.
    void stop();

    // The samples so far (a copy).
    std::vector<qint16> samples() const;
    qint64 sampleCount() const;
    // When sample i had been rendered at the latest: the earliest read that held it,
    // less the samples that came after it in that read.
    Moment timeOf(qint64 i) const;
    // The first sample rendered after at (or the next one to come).
    qint64 indexAt(Moment at) const;

private:
    struct Read {
        Moment at;
        qint64 end; // samples received once this read was done
    };
    void readLoop(int fd);

    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_reader;
    std::atomic<bool> m_stopping { false };
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
    std::vector<Read> m_reads;
};

// A test recording: smoothed noise of its own for each seed (the same on each channel), at full
// level from its first sample, so that a sound missing, a clipped attack or a cut end
// shows in a recording and no sound looks like another or like a later part of itself.
bool WriteNoiseSound(const QString& path, int milliseconds, unsigned seed, int rate = 22050, int channels = 1);

// A recording of a sound file as the sink renders it: mono, at the monitor's rate, level
// as written. Linear interpolation is close enough for the tones the tests use.
std::vector<float> ResampledMono(const QString& path, int rate);

// A sound found in a recording: where its first sample lies, where the recording first
// becomes loud, and how well the whole, its first millisecond and its last 10 ms match.
struct HeardSound {
    qint64 at = 0;
    qint64 onset = 0;
    double whole = 0;
    double attack = 0;
    double attackLevel = 0; // level of the first millisecond against the whole's
    double end = 0;
    bool found() const { return whole >= 0.9; }
    bool intact() const { return found() && attack >= 0.8 && end >= 0.8 && attackLevel >= 0.7 && attackLevel <= 1.3; }
};
// The first place after from (up to 800 ms later) where t is heard.
HeardSound FindSound(const std::vector<float>& x, const std::vector<float>& t, qint64 from);
std::vector<float> ToFloat(const std::vector<qint16>& samples);

// The dead silence inside sound t heard in x: t's start is found by its first 20 ms from half a second before from
// (an index found with indexAt may come late) to searchMs after it, then the longest run of silent milliseconds
// from there before t's length of loud ones has been heard; -1 when its start is not found or the rest does not
// follow within 3 s. A sound still heard at from and the pauses before and after t are not t's. Meant for the
// noise recordings, loud in every millisecond, none heard twice within a second and a half.
double LongestGapMs(const std::vector<float>& x, const std::vector<float>& t, qint64 from, int searchMs = 1000);

// Where template t fits best in x from offset lo to hi (inclusive), by normalized
// correlation over t's first n samples; score gets the correlation.
qint64 BestFit(
    const std::vector<float>& x, const std::vector<float>& t, qint64 lo, qint64 hi, qint64 n, int step, double* score);
// Normalized correlation of t[from, from + n) with x at offset.
double Correlation(const std::vector<float>& x, const std::vector<float>& t, qint64 offset, qint64 from, qint64 n);
