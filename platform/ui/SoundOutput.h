#pragma once

// Where the media control's decoded sound goes: the default audio output, or a silent
// output that lets time pass at the sound's pace when there is no device.

#include "platform/ui/SoundFile.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

class SoundOutput : public QObject
{
public:
    using Moment = std::chrono::steady_clock::time_point;

    // Plays frames first..last (last excluded) of sound. Ended follows once, from the
    // event loop, when they have been heard; stop() cancels it.
    virtual void start(std::shared_ptr<const DecodedSound> sound, qint64 first, qint64 last) = 0;
    virtual void stop() = 0;
    // Time played since start, in ms, at most the length of the part.
    virtual qint32 playedMs() const = 0;

    std::function<void(Moment)> FirstSample; // the first sample of a play went to the output
    std::function<void(Moment)> Ended;
};

std::unique_ptr<SoundOutput> MakeSilentOutput();
// The system's default output; a silent output when there is none.
std::unique_ptr<SoundOutput> MakeDefaultOutput();
