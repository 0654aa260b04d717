#include "platform/ui/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDebug>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <QVariant>
#include <cmath>
#include <deque>
#include <vector>

namespace
{

qint64 durationNs(const DecodedSound& sound, qint64 first, qint64 last)
{
    return sound.sampleRate > 0 ? (last - first) * 1'000'000'000LL / sound.sampleRate : 0;
}

// Keeps time as a device would: the play ends when its length has passed.
class SilentOutput : public SoundOutput
{
public:
    SilentOutput()
    {
        m_end.setSingleShot(true);
        m_end.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_end, &QTimer::timeout, this, [this] { checkEnd(); });
    }

    void start(std::shared_ptr<const DecodedSound> sound, qint64 first, qint64 last) override
    {
        m_durationNs = durationNs(*sound, first, last);
        m_running = true;
        m_clock.start();
        if (FirstSample)
            FirstSample(std::chrono::steady_clock::now());
        armFor(m_durationNs);
    }

    void stop() override
    {
        if (m_running)
            m_stoppedAtNs = qMin(m_clock.nsecsElapsed(), m_durationNs);
        m_running = false;
        m_end.stop();
    }

    qint32 playedMs() const override
    {
        const qint64 ns = m_running ? qMin(m_clock.nsecsElapsed(), m_durationNs) : m_stoppedAtNs;
        return static_cast<qint32>(ns / 1'000'000);
    }

private:
    void armFor(qint64 ns) { m_end.start(static_cast<int>((ns + 999'999) / 1'000'000)); }

    // The timer may fire a little early; it waits for the rest.
    void checkEnd()
    {
        if (!m_running)
            return;
        const qint64 elapsed = m_clock.nsecsElapsed();
        if (elapsed < m_durationNs) {
            armFor(m_durationNs - elapsed);
            return;
        }
        m_running = false;
        m_stoppedAtNs = m_durationNs;
        if (Ended)
            Ended(std::chrono::steady_clock::now());
    }

    QElapsedTimer m_clock;
    QTimer m_end;
    qint64 m_durationNs = 0;
    qint64 m_stoppedAtNs = 0;
    bool m_running = false;
};

QAudioFormat formatOf(const DecodedSound& sound)
{
    QAudioFormat f;
    f.setSampleRate(sound.sampleRate);
    f.setChannelCount(sound.channels);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

// The sound in a format the device takes: channels mapped, rate changed by linear
// interpolation, samples written in the device's sample format.
QByteArray convert(const DecodedSound& sound, const QAudioFormat& to)
{
    const int inCh = sound.channels;
    const int outCh = to.channelCount();
    const qint64 inFrames = sound.frames();
    const double ratio = static_cast<double>(sound.sampleRate) / to.sampleRate();
    const qint64 outFrames = static_cast<qint64>(std::floor(inFrames / ratio));
    const auto* in = reinterpret_cast<const qint16*>(sound.pcm.constData());
    const int outBytes = to.bytesPerSample();
    QByteArray out(outFrames * outCh * outBytes, Qt::Uninitialized);
    char* o = out.data();

    auto sampleAt = [&](qint64 frame, int ch) -> float {
        if (inCh == 1 || ch < inCh)
            return in[frame * inCh + (inCh == 1 ? 0 : ch)] / 32768.0f;
        if (outCh == 1) {
            float sum = 0;
            for (int c = 0; c < inCh; ++c)
                sum += in[frame * inCh + c];
            return sum / inCh / 32768.0f;
        }
        return in[frame * inCh + (inCh - 1)] / 32768.0f;
    };
    for (qint64 i = 0; i < outFrames; ++i) {
        const double x = i * ratio;
        const qint64 a = qMin<qint64>(static_cast<qint64>(x), inFrames - 1);
        const qint64 b = qMin<qint64>(a + 1, inFrames - 1);
        const float t = static_cast<float>(x - a);
        for (int ch = 0; ch < outCh; ++ch) {
            const float v = qBound(-1.0f, sampleAt(a, ch) * (1 - t) + sampleAt(b, ch) * t, 1.0f);
            switch (to.sampleFormat()) {
            case QAudioFormat::UInt8:
                *reinterpret_cast<quint8*>(o) = static_cast<quint8>(std::lround(v * 127.0f) + 128);
                break;
            case QAudioFormat::Int32:
                *reinterpret_cast<qint32*>(o) = static_cast<qint32>(std::lround(v * 2147483392.0));
                break;
            case QAudioFormat::Float:
                *reinterpret_cast<float*>(o) = v;
                break;
            default:
                *reinterpret_cast<qint16*>(o) = static_cast<qint16>(std::lround(v * 32767.0f));
                break;
            }
            o += outBytes;
        }
    }
    return out;
}

// Sinks are never deleted while the program runs: Qt 6.4's PulseAudio sink may still
// signal from the server's thread for a moment after it stopped. A stopped sink waits
// here for the next output that needs one of its device and format.
std::vector<std::unique_ptr<QAudioSink>>& sinkPool()
{
    static auto* pool = new std::vector<std::unique_ptr<QAudioSink>>;
    return *pool;
}

std::unique_ptr<QAudioSink> takeSink(const QAudioDevice& device, const QAudioFormat& format)
{
    auto& pool = sinkPool();
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if ((*it)->format() == format && (*it)->property("device").value<QAudioDevice>() == device) {
            std::unique_ptr<QAudioSink> sink = std::move(*it);
            pool.erase(it);
            return sink;
        }
    }
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setProperty("device", QVariant::fromValue(device));
    return sink;
}

// Plays through one long-lived stream on the default device. Everything happens on the
// event loop: Qt's PulseAudio sink is not safe to use from another thread while the
// server goes away (it tears its stream down on the event loop while another thread may
// be writing). What a play has to say is written at once, up to AheadMs beyond the
// stream's buffer, so that a busy event loop or a machine too busy to run the program
// leaves no gap inside a sound; the rest follows as the server takes it. A play that
// follows one that reached its end is written behind it, so a
// queue hands over without a gap and without a new stream; a play that cuts another
// off (or a stop) drops the stream, and an empty one takes its place. Qt 6.4's
// PulseAudio sink asks the server for the buffer it was given the time before, so a
// stream opened again and again gets an ever smaller buffer until Qt stops writing to
// it: the buffer size is set before every start.
//
// The play's clock starts when its first sample is written; the play ends once its
// length has passed on that clock. The server plays a stream that ran dry only once it
// holds a prebuffer's worth again: a short rest (the end of a sound after the program
// was too busy to write) would wait there, so silence follows it. A stream that takes
// nothing for StallMs while it holds data has failed (a new stream that has taken
// nothing yet is given FirstRoundMs from its opening: a sink that had no stream may have
// rendered that far ahead, and takes the stream's first sound only at its next round):
// the rest of the play goes to a new stream; when that one fails too, the output warns
// on standard error and keeps time silently, so completions still come. The next play tries the device again; the
// warning comes again only after the server took sound in between.
class StreamOutput : public SoundOutput
{
public:
    static constexpr int BufferMs = 250; // the server's target fill of the stream
    static constexpr int LeadInMs = 8; // silence before a sound on a stream that ran dry
    static constexpr int DrainedMs = 60; // a stream holding less may run dry before more comes
    static constexpr int FeedMs = 10;
    static constexpr int AheadMs = 500; // written beyond the stream's buffer
    static constexpr int StallMs = 1000;
    static constexpr int FirstRoundMs = 3500; // a null sink's 2 s round, then AheadMs and StallMs

    explicit StreamOutput(const QAudioDevice& device)
        : m_device(device)
    {
        m_end.setSingleShot(true);
        m_end.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_end, &QTimer::timeout, this, [this] { checkEnd(); });
        m_feed.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_feed, &QTimer::timeout, this, [this] { feed(); });
        // The stream is opened now, in the format of the last sound played, so that the
        // first play does not wait for it.
        DecodedSound likely;
        likely.sampleRate = lastRate();
        likely.channels = lastChannels();
        openStream(formatFor(likely));
    }

    ~StreamOutput() override
    {
        closeStream();
        if (m_sink)
            sinkPool().push_back(std::move(m_sink));
    }

    void start(std::shared_ptr<const DecodedSound> sound, qint64 first, qint64 last) override
    {
        if (m_running)
            stop();
        m_durationNs = durationNs(*sound, first, last);
        lastRate() = sound->sampleRate;
        lastChannels() = sound->channels;
        m_running = true;
        m_heard = false;
        m_stoppedAtNs = 0;
        m_clockStart = Clock::now();
        if (m_silent) {
            // One new stream for this play; when it fails too, the play goes on silently.
            m_silent = false;
            m_failures = 1;
        }
        if (!m_io || !streamTakes(*sound))
            openStream(formatFor(*sound));
        if (m_silent)
            return;
        m_play = partOf(sound, first, last);
        // A stream that has run dry (or is about to) loses the first milliseconds written
        // to it again: they are silence.
        if (pendingBytes() + queuedBytes() < drainedBytes())
            queue(silence(LeadInMs));
        m_playBegin = m_written + pendingBytes();
        queue(m_play);
        armEnd();
        // A stream that had nothing to play was not watched: the wait for the server starts now.
        if (!m_feed.isActive())
            m_progress.start();
        feed();
    }

    void stop() override
    {
        if (!m_running)
            return;
        m_stoppedAtNs = played();
        m_running = false;
        m_end.stop();
        m_play = {};
        // What is still to be heard of the play goes with the stream. An empty one takes
        // its place at once: the next play need not wait for it, and the server keeps
        // the short latency it set for a stream (a null sink left without streams
        // renders seconds ahead and would hold the next stream's first sound as long).
        if (pendingBytes() > 0 || queuedBytes() > 0)
            openStream(m_format);
    }

    qint32 playedMs() const override { return static_cast<qint32>((m_running ? played() : m_stoppedAtNs) / 1'000'000); }

private:
    // The format of the sound played last by any output; the course's recordings' at first.
    static int& lastRate()
    {
        static int rate = 22050;
        return rate;
    }
    static int& lastChannels()
    {
        static int channels = 1;
        return channels;
    }

    using Clock = std::chrono::steady_clock;
    qint64 elapsedNs() const
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - m_clockStart).count();
    }
    qint64 played() const { return m_heard ? qMin(elapsedNs(), m_durationNs) : 0; }
    char silenceByte() const { return m_format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0); }
    qint64 pendingBytes() const { return m_pendingBytes; }

    // Bytes for the stream, without a copy: a view into samples that its owner keeps.
    struct Piece {
        QByteArray bytes;
        std::shared_ptr<const void> owner;
        qint64 size() const { return bytes.size(); }
    };
    Piece silence(int ms) const { return { QByteArray(m_format.bytesForDuration(ms * 1000), silenceByte()), {} }; }
    void queue(Piece piece)
    {
        m_pendingBytes += piece.size();
        m_pending.push_back(std::move(piece));
    }
    qint64 queuedBytes() const { return m_io ? qMax<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree()) : 0; }

    // A format the device takes for the sound: its own when it can, else the device's.
    QAudioFormat formatFor(const DecodedSound& sound) const
    {
        const QAudioFormat own = formatOf(sound);
        return m_device.isFormatSupported(own) ? own : m_device.preferredFormat();
    }

    // The open stream plays the sound when it is in the sound's format, or when it still
    // holds sound that the new one must follow (the new one is then converted).
    bool streamTakes(const DecodedSound& sound) const
    {
        return m_format == formatFor(sound) || pendingBytes() > 0 || queuedBytes() > 0;
    }

    // Frames first..last of the sound in the stream's format.
    Piece partOf(const std::shared_ptr<const DecodedSound>& sound, qint64 first, qint64 last)
    {
        if (formatOf(*sound) == m_format) {
            const qint64 bpf = sound->bytesPerFrame();
            return { QByteArray::fromRawData(sound->pcm.constData() + first * bpf, (last - first) * bpf), sound };
        }
        if (m_convertedFrom.lock() != sound || !m_converted || m_convertedFormat != m_format) {
            m_converted = std::make_shared<const QByteArray>(convert(*sound, m_format));
            m_convertedFrom = sound;
            m_convertedFormat = m_format;
        }
        const double scale = static_cast<double>(m_format.sampleRate()) / sound->sampleRate;
        const qint64 bpf = m_format.bytesPerFrame();
        const qint64 frames = m_converted->size() / bpf;
        const qint64 begin = qMin(frames, static_cast<qint64>(std::llround(first * scale)));
        const qint64 end = qBound(begin, static_cast<qint64>(std::llround(last * scale)), frames);
        return { QByteArray::fromRawData(m_converted->constData() + begin * bpf, (end - begin) * bpf), m_converted };
    }

    void openStream(const QAudioFormat& format)
    {
        for (;;) {
            closeStream();
            if (!m_sink || m_format != format) {
                if (m_sink)
                    sinkPool().push_back(std::move(m_sink));
                m_sink = takeSink(m_device, format);
            }
            m_format = format;
            m_sink->setBufferSize(format.bytesForDuration(BufferMs * 1000));
            m_io = m_sink->start();
            if (m_io && m_sink->error() == QAudio::NoError)
                break;
            if (!countFailure())
                return;
        }
        m_opened.start();
        m_progress.start();
        m_feed.start(FeedMs);
    }

    void closeStream()
    {
        m_feed.stop();
        m_io = nullptr;
        if (m_sink)
            m_sink->stop();
        m_pending.clear();
        m_pendingPos = 0;
        m_pendingBytes = 0;
        m_written = 0;
        m_consumed = 0;
        m_ranDry = false;
    }

    // False once the output has given up on the device.
    bool countFailure()
    {
        if (++m_failures < 2)
            return true;
        closeStream();
        if (!m_warned)
            qWarning().noquote() << "Sound: the audio output stopped taking sound; sounds go on without being heard.";
        m_warned = true;
        m_silent = true;
        if (m_running && !m_heard) {
            // The play keeps its pace from its start.
            m_heard = true;
            if (FirstSample)
                FirstSample(std::chrono::steady_clock::now());
            armEnd();
        }
        return false;
    }

    // A stream holding less than this may run dry before more comes.
    qint64 drainedBytes() const { return m_format.bytesForDuration(DrainedMs * 1000); }

    // What may be written now: the stream's room and AheadMs beyond it, so that the server holds the sound ahead
    // and a machine too busy to run the program's threads for a while leaves no gap in it. Only while the
    // stream has room is its fill known (the server asks for no more beyond its buffer).
    qint64 roomAhead() const
    {
        const qint64 free = m_sink->bytesFree();
        return free > 0 ? free + m_format.bytesForDuration(AheadMs * 1000) : 0;
    }

    // Watches that the server keeps taking what was written, and writes.
    void feed()
    {
        if (!m_io)
            return;
        const qint64 queued = queuedBytes();
        // What the server has taken is known only while the stream has room: beyond its buffer
        // (what was written ahead) it asks for nothing.
        const qint64 consumed = m_sink->bytesFree() > 0 ? m_written - queued : m_consumed;
        if (consumed > m_consumed) {
            m_consumed = consumed;
            m_progress.start();
            m_failures = 0;
            m_warned = false;
        } else if (queued < drainedBytes() && pendingBytes() == 0) {
            m_progress.start();
        } else if ((m_progress.hasExpired(StallMs) && (m_consumed > 0 || m_opened.hasExpired(FirstRoundMs)))
            || (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError)) {
            stalled();
            return;
        }
        write();
        if (!m_running && pendingBytes() == 0 && queuedBytes() < drainedBytes())
            m_feed.stop();
        else if (!m_feed.isActive())
            m_feed.start(FeedMs);
    }

    // Writes what the stream has room for and notes the play's first sample.
    void write()
    {
        const qint64 queued = queuedBytes();
        // Sound still to come, the play under way and the stream (nearly) dry: the program
        // was too busy to write. What follows is padded with silence to the stream's
        // buffer, as the server plays a stream that ran dry only when it holds its
        // prebuffer's worth again, and a short rest would wait there.
        if (m_running && pendingBytes() > 0 && m_written > m_playBegin && queued < drainedBytes())
            m_ranDry = true;
        qint64 room = roomAhead();
        while (room > 0 && !m_pending.empty()) {
            const Piece& piece = m_pending.front();
            const qint64 before = m_written;
            const qint64 put
                = m_io->write(piece.bytes.constData() + m_pendingPos, qMin(room, piece.size() - m_pendingPos));
            if (put <= 0)
                break;
            room -= put;
            m_pendingPos += put;
            m_pendingBytes -= put;
            m_written += put;
            if (m_pendingPos >= piece.size()) {
                m_pending.pop_front();
                m_pendingPos = 0;
            }
            if (m_running && !m_heard && before <= m_playBegin && m_written > m_playBegin)
                firstWritten();
            if (m_pending.empty() && m_ranDry) {
                m_ranDry = false;
                queue(silence(static_cast<int>(m_format.durationForBytes(m_sink->bufferSize()) / 1000) + FeedMs));
            }
        }
    }

    // The play's clock starts now.
    void firstWritten()
    {
        m_heard = true;
        m_clockStart = Clock::now();
        heard(m_clockStart);
    }

    void heard(Moment at)
    {
        if (FirstSample)
            FirstSample(at);
        armEnd();
    }

    // The stream stopped taking data: what the server has not taken of the play goes to
    // a new stream.
    void stalled()
    {
        const qint64 taken = qBound<qint64>(0, m_consumed - m_playBegin, m_play.size());
        const Piece rest = m_running
            ? Piece { QByteArray::fromRawData(m_play.bytes.constData() + taken, m_play.size() - taken), m_play.owner }
            : Piece {};
        const QAudioFormat format = m_format;
        if (!countFailure())
            return;
        openStream(format);
        if (m_silent || rest.size() == 0)
            return;
        queue(silence(LeadInMs));
        m_playBegin = pendingBytes() - taken;
        queue(rest);
        feed();
    }

    // Until the first sample is written, the clock runs from the start of the play.
    void armEnd() { armAt(m_durationNs); }
    void armAt(qint64 ns)
    {
        const qint64 left = qMax<qint64>(0, ns - elapsedNs());
        m_end.start(static_cast<int>((left + 999'999) / 1'000'000));
    }

    void checkEnd()
    {
        if (!m_running)
            return;
        // A play whose first sample could not be written yet keeps waiting for it.
        if (!m_heard || elapsedNs() < m_durationNs) {
            armAt(m_heard ? m_durationNs : elapsedNs() + FeedMs * 1'000'000LL);
            return;
        }
        m_running = false;
        m_stoppedAtNs = m_durationNs;
        m_play = {};
        if (Ended)
            Ended(std::chrono::steady_clock::now());
    }

    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_io = nullptr; // the sink's own device, written to
    QAudioFormat m_format;
    std::deque<Piece> m_pending; // written to the stream as it makes room
    qint64 m_pendingPos = 0; // in the first piece
    qint64 m_pendingBytes = 0;
    qint64 m_written = 0; // bytes written since the stream opened
    qint64 m_consumed = 0; // bytes the server had taken when last seen
    Piece m_play; // the running play in the stream's format
    qint64 m_playBegin = 0; // where the play starts among the bytes written
    QElapsedTimer m_progress; // since the server last took data
    QElapsedTimer m_opened; // since the stream was opened
    int m_failures = 0; // streams that failed in a row
    bool m_silent = false; // gave up on the device until the next play
    bool m_warned = false; // since the server last took sound
    bool m_ranDry = false; // the stream ran dry in mid-play: the rest is padded
    std::weak_ptr<const DecodedSound> m_convertedFrom;
    QAudioFormat m_convertedFormat;
    std::shared_ptr<const QByteArray> m_converted;
    Moment m_clockStart; // the play's clock: from its start, then from its first sample written
    QTimer m_end;
    QTimer m_feed;
    qint64 m_durationNs = 0;
    qint64 m_stoppedAtNs = 0;
    bool m_running = false;
    bool m_heard = false;
};

} // namespace

std::unique_ptr<SoundOutput> MakeSilentOutput()
{
    return std::make_unique<SilentOutput>();
}

std::unique_ptr<SoundOutput> MakeDefaultOutput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return MakeSilentOutput();
    return std::make_unique<StreamOutput>(device);
}
