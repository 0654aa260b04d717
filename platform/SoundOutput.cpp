#include "platform/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstring>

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

// Hands a range of a buffer to the audio sink, noting when the first bytes go.
class PcmSource : public QIODevice
{
public:
    void setRange(const QByteArray& data, qint64 begin, qint64 end)
    {
        m_data = data;
        m_pos = begin;
        m_end = end;
        m_firstRead = false;
    }

    std::function<void(SoundOutput::Moment)> FirstRead;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return (m_end - m_pos) + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_pos >= m_end; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMax<qint64>(0, qMin(maxSize, m_end - m_pos));
        if (n > 0) {
            std::memcpy(data, m_data.constData() + m_pos, static_cast<size_t>(n));
            m_pos += n;
            if (!m_firstRead) {
                m_firstRead = true;
                const auto at = std::chrono::steady_clock::now();
                if (QThread::currentThread() == thread()) {
                    if (FirstRead)
                        FirstRead(at);
                } else {
                    QMetaObject::invokeMethod(
                        this,
                        [this, at] {
                            if (FirstRead)
                                FirstRead(at);
                        },
                        Qt::QueuedConnection);
                }
            }
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data; // shares the decoded buffer, no copy
    qint64 m_pos = 0;
    qint64 m_end = 0;
    bool m_firstRead = false;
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

// Plays through a QAudioSink on the default device. The sink is kept from play to play
// and made again only when the format changes. The play's clock starts when its first
// sample goes to the sink; the play ends once its length has passed on that clock and
// the sink has drained, or at the latest one sink buffer (at most 200 ms) later, so a
// device that is slow to report never holds back a completion. A sink that fails keeps
// the sound's pace silently. The end leaves the sink playing out what it holds; the
// next play stops it.
class SinkOutput : public SoundOutput
{
public:
    explicit SinkOutput(const QAudioDevice& device)
        : m_device(device)
    {
        m_end.setSingleShot(true);
        m_end.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_end, &QTimer::timeout, this, [this] { checkEnd(); });
        m_source.FirstRead = [this](Moment at) {
            if (!m_running || m_heard)
                return;
            m_heard = true;
            m_clock.start();
            if (FirstSample)
                FirstSample(at);
            armEnd();
        };
    }

    ~SinkOutput() override
    {
        if (m_sink)
            m_sink->stop();
    }

    void start(std::shared_ptr<const DecodedSound> sound, qint64 first, qint64 last) override
    {
        stopSink();
        prepare(sound);
        const qint64 bpf = m_format.bytesPerFrame();
        qint64 begin = first;
        qint64 end = last;
        if (m_converted) {
            const double scale = static_cast<double>(m_format.sampleRate()) / sound->sampleRate;
            begin = static_cast<qint64>(std::llround(first * scale));
            end = static_cast<qint64>(std::llround(last * scale));
        }
        const QByteArray& data = m_converted ? m_convertedData : sound->pcm;
        end = qMin(end, data.size() / bpf);
        begin = qMin(begin, end);
        m_durationNs = durationNs(*sound, first, last);
        m_running = true;
        m_heard = false;
        m_clock.start();
        m_source.setRange(data, begin * bpf, end * bpf);
        m_source.open(QIODevice::ReadOnly);
        m_sink->start(&m_source);
        const qint64 bufferNs = m_sink->bufferSize() * 1'000'000'000LL / qMax<qint64>(1, bpf * m_format.sampleRate());
        m_allowanceNs = qBound<qint64>(0, bufferNs, 200'000'000LL);
        armEnd();
    }

    void stop() override
    {
        if (m_running)
            m_stoppedAtNs = played();
        m_running = false;
        m_end.stop();
        stopSink();
    }

    qint32 playedMs() const override { return static_cast<qint32>((m_running ? played() : m_stoppedAtNs) / 1'000'000); }

private:
    qint64 played() const { return m_heard ? qMin(m_clock.nsecsElapsed(), m_durationNs) : 0; }

    void prepare(const std::shared_ptr<const DecodedSound>& sound)
    {
        if (sound == m_sound.lock() && m_sink)
            return;
        m_sound = sound;
        QAudioFormat format = formatOf(*sound);
        m_converted = !m_device.isFormatSupported(format);
        if (m_converted) {
            format = m_device.preferredFormat();
            m_convertedData = convert(*sound, format);
        } else {
            m_convertedData.clear();
        }
        if (!m_sink || m_format != format) {
            m_sink = std::make_unique<QAudioSink>(m_device, format);
            QObject::connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State) {
                if (m_running)
                    QMetaObject::invokeMethod(
                        this, [this] { checkEnd(); }, Qt::QueuedConnection);
            });
            m_format = format;
        }
    }

    void stopSink()
    {
        if (m_sink && m_sink->state() != QAudio::StoppedState)
            m_sink->stop();
        m_source.close();
    }

    // Until the first sample goes out, the clock runs from the start of the play.
    void armEnd() { armAt(m_durationNs + m_allowanceNs); }
    void armAt(qint64 ns)
    {
        const qint64 left = qMax<qint64>(0, ns - m_clock.nsecsElapsed());
        m_end.start(static_cast<int>((left + 999'999) / 1'000'000));
    }

    void checkEnd()
    {
        if (!m_running)
            return;
        const qint64 elapsed = m_clock.nsecsElapsed();
        const bool drained = m_source.atEnd() && m_sink->state() != QAudio::ActiveState;
        const bool failed = m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError;
        const bool emptied = drained || failed;
        if (elapsed < m_durationNs || (!emptied && elapsed < m_durationNs + m_allowanceNs)) {
            armAt(emptied ? m_durationNs : m_durationNs + m_allowanceNs);
            return;
        }
        m_running = false;
        m_stoppedAtNs = m_durationNs;
        if (Ended)
            Ended(std::chrono::steady_clock::now());
    }

    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    QAudioFormat m_format;
    std::weak_ptr<const DecodedSound> m_sound;
    bool m_converted = false;
    QByteArray m_convertedData;
    PcmSource m_source;
    QElapsedTimer m_clock;
    QTimer m_end;
    qint64 m_durationNs = 0;
    qint64 m_allowanceNs = 0;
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
    return std::make_unique<SinkOutput>(device);
}
