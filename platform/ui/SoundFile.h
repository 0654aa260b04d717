#pragma once

// A sound file decoded whole into 16-bit samples, as the media control plays it.

#include <QByteArray>
#include <QString>
#include <memory>

struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    QByteArray pcm; // signed 16-bit, channels interleaved

    qint64 frames() const { return channels > 0 ? pcm.size() / (2 * channels) : 0; }
    int bytesPerFrame() const { return 2 * channels; }
    // Length in ms, to the nearest ms.
    qint32 lengthMs() const;
    // The frame at ms, to the nearest frame, within the sound.
    qint64 frameAt(qint32 ms) const;
};

// Decodes a WAV or MP3 (anything libsndfile reads); null when the file is missing or
// not a sound. error gets 1 for a missing file, 2 for one that cannot be decoded.
std::shared_ptr<const DecodedSound> DecodeSoundFile(const QString& path, int* error = nullptr);
