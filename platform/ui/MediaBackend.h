#pragma once

// What lies under a media control: loading a file and playing part of it. The control
// keeps the rules (Notify, modes, which completion counts); a backend only plays.
// Each control gets its own backend from the factory in force when it is created, so
// tests install a fake or a silent output here.

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class MMControl;

// One command as the control received it, before it ran.
struct MMCommandRecord {
    QString command; // "Open", "Play", "Prev", "Stop" or "Close"
    QString fileName;
    QString deviceType;
    bool notify = false;
    std::optional<qint32> from;
    std::optional<qint32> to;
};

class MediaBackend
{
public:
    virtual ~MediaBackend() = default;

    // Loads a file; false when it is missing (error 1) or cannot be read (error 2).
    virtual bool open(const QString& fileName, qint32& lengthMs, int& error) = 0;
    virtual void close() = 0;
    // Starts playing fromMs..toMs of the open file (fromMs < toMs). The end is reported
    // later, from the event loop, through Ended with the same token.
    virtual void play(qint32 fromMs, qint32 toMs, quint64 token) = 0;
    // Halts the play; no Ended follows for it.
    virtual void stop() = 0;
    // Position of the running play in ms.
    virtual qint32 position() const = 0;
    // Every command the control receives, for backends that record them.
    virtual void commandIssued(const MMCommandRecord&) { }

    // Set by the control: code 1 when the play reached its end, 8 when it failed.
    std::function<void(quint64 token, int code)> Ended;
};

using MediaBackendFactory = std::function<std::unique_ptr<MediaBackend>(MMControl& control)>;

// How the decoding backend makes its sound heard.
enum class SoundOutputKind {
    Automatic, // the default audio output when there is one, else silent
    Silent, // no device: time passes at the sound's pace
};

// The real backend: decodes the file with libsndfile and plays it on the output.
MediaBackendFactory DecodingBackendFactory(SoundOutputKind kind);

// The factory for controls created from now on; an empty one restores the real backend.
void SetMediaBackendFactory(MediaBackendFactory factory);
const MediaBackendFactory& CurrentMediaBackendFactory();
std::unique_ptr<MediaBackend> CreateMediaBackend(MMControl& control);

// Moments of every play, for timing measurements: the first sample handed to the
// output, and the output reaching the play's end.
struct PlaybackObserver {
    std::function<void(const MMControl& control, std::chrono::steady_clock::time_point at)> firstSample;
    std::function<void(const MMControl& control, std::chrono::steady_clock::time_point at)> endReached;
};
void SetPlaybackObserver(PlaybackObserver observer);
const PlaybackObserver& CurrentPlaybackObserver();
