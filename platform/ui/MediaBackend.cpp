/*
 * Supplies each media control with its backend, and by default one that decodes the whole file at
 * open and plays millisecond ranges of it on a sound output. The factory and the playback observer
 * are single process-wide values made on first use; a new factory applies only to backends created
 * after it is set. The decoding backend keeps the decoded sound from open until close or a failed
 * open, turns each play's range into frames, and passes the output's end to Ended with the token
 * of the latest play.
 */
#include "platform/ui/MediaBackend.h"

#include "platform/base/Paths.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/SoundFile.h"
#include "platform/ui/SoundOutput.h"

namespace
{

PlaybackObserver& observer()
{
    static PlaybackObserver o;
    return o;
}

// Decodes the whole file at open; each play hands a part of it to the output, which
// is made with the control and kept for its life.
class DecodingBackend : public MediaBackend
{
public:
    DecodingBackend(MMControl& control, SoundOutputKind kind)
        : m_control(control)
        , m_kind(kind)
    {
        makeOutput();
    }

    bool open(const QString& fileName, qint32& lengthMs, int& error) override
    {
        // A failed decode leaves m_sound empty, so the sound opened before is dropped too and play
        // does nothing until an open succeeds.
        m_sound = DecodeSoundFile(ResolvePath(fileName), &error);
        if (!m_sound)
            return false;
        lengthMs = m_sound->lengthMs();
        return true;
    }

    void close() override
    {
        stop();
        m_sound.reset();
    }

    void play(qint32 fromMs, qint32 toMs, quint64 token) override
    {
        if (!m_sound)
            return;
        m_fromMs = fromMs;
        // Kept for the output's Ended handler, which reports the end with it.
        m_token = token;
        const qint64 first = m_sound->frameAt(fromMs);
        // A To at or past the length plays to the last frame. qMax keeps the range from running
        // backwards when To falls before From.
        const qint64 last = toMs >= m_sound->lengthMs() ? m_sound->frames() : m_sound->frameAt(toMs);
        m_output->start(m_sound, first, qMax(first, last));
    }

    void stop() override { m_output->stop(); }

    // Start of the play plus what the output has played: From 2000 with 500 ms played gives 2500.
    qint32 position() const override { return m_fromMs + m_output->playedMs(); }

private:
    void makeOutput()
    {
        m_output = m_kind == SoundOutputKind::Silent ? MakeSilentOutput() : MakeDefaultOutput();
        // The observer is read at each moment, not when the output is made, so one set later still
        // sees plays of controls that already exist.
        m_output->FirstSample = [this](SoundOutput::Moment at) {
            if (observer().firstSample)
                observer().firstSample(m_control, at);
        };
        m_output->Ended = [this](SoundOutput::Moment at) {
            if (observer().endReached)
                observer().endReached(m_control, at);
            // The control sets Ended; while it is unset, an end goes unreported.
            if (Ended)
                Ended(m_token, mciSuccessful);
        };
    }

    MMControl& m_control;
    SoundOutputKind m_kind;
    std::shared_ptr<const DecodedSound> m_sound;
    std::unique_ptr<SoundOutput> m_output;
    qint32 m_fromMs = 0;
    quint64 m_token = 0;
};

MediaBackendFactory& factory()
{
    static MediaBackendFactory f = DecodingBackendFactory(SoundOutputKind::Automatic);
    return f;
}

} // namespace

MediaBackendFactory DecodingBackendFactory(SoundOutputKind kind)
{
    return [kind](MMControl& control) { return std::make_unique<DecodingBackend>(control, kind); };
}

void SetMediaBackendFactory(MediaBackendFactory f)
{
    // An empty factory is replaced by the real one, so factory() is never empty when
    // CreateMediaBackend calls it.
    factory() = f ? std::move(f) : DecodingBackendFactory(SoundOutputKind::Automatic);
}

const MediaBackendFactory& CurrentMediaBackendFactory()
{
    return factory();
}

std::unique_ptr<MediaBackend> CreateMediaBackend(MMControl& control)
{
    return factory()(control);
}

void SetPlaybackObserver(PlaybackObserver o)
{
    observer() = std::move(o);
}

const PlaybackObserver& CurrentPlaybackObserver()
{
    return observer();
}
