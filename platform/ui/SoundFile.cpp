/*
 * Decodes a whole sound file through libsndfile into interleaved signed 16-bit samples in a shared
 * DecodedSound, and converts between milliseconds and frame positions within it. Failure gives a
 * null result and, when asked for, an error code.
 */
#include "platform/ui/SoundFile.h"

#include "platform/ui/MMControl.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <sndfile.h>

qint32 DecodedSound::lengthMs() const
{
    if (sampleRate <= 0)
        return 0;
    // 22050 frames at 44100 Hz give 500 ms.
    return static_cast<qint32>(std::llround(frames() * 1000.0 / sampleRate));
}

qint64 DecodedSound::frameAt(qint32 ms) const
{
    if (sampleRate <= 0 || ms <= 0)
        return 0;
    // 1500 ms of a one-second 8000 Hz sound gives 12000, which is clamped to 8000.
    return qMin(frames(), static_cast<qint64>(std::llround(ms * static_cast<double>(sampleRate) / 1000.0)));
}

std::shared_ptr<const DecodedSound> DecodeSoundFile(const QString& path, int* error)
{
    auto fail = [error](int code) {
        if (error)
            *error = code;
        return nullptr;
    };
    if (!QFileInfo(path).isFile())
        return fail(mmErrorFileNotFound);

    SF_INFO info {};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return fail(mmErrorCannotDecode);
    // Zero channels or rate are rejected, as frames() divides by the channel count.
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        return fail(mmErrorCannotDecode);
    }
    // Float data read as integers is scaled to the full 16-bit range.
    sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

    auto sound = std::make_shared<DecodedSound>();
    sound->sampleRate = info.samplerate;
    sound->channels = info.channels;
    // The frame count of a compressed file may be an estimate: read until the data ends.
    const sf_count_t chunk = 16384;
    qint64 frames = 0;
    // Reserves only when the reported frame count keeps the byte size below 2^31.
    if (info.frames > 0 && info.frames < (sf_count_t(1) << 31) / (2 * info.channels))
        sound->pcm.reserve(static_cast<qsizetype>(info.frames + chunk) * 2 * info.channels);
    for (;;) {
        // Grows the buffer by one chunk each pass and reads into the space after the frames
        // already read.
        sound->pcm.resize((frames + chunk) * 2 * info.channels);
        auto* at = reinterpret_cast<short*>(sound->pcm.data()) + frames * info.channels;
        const sf_count_t got = sf_readf_short(file, at, chunk);
        if (got <= 0)
            break;
        frames += got;
    }
    // A read error counts only when nothing was decoded; partial data is kept.
    const bool failed = sf_error(file) != SF_ERR_NO_ERROR && frames == 0;
    sf_close(file);
    if (failed)
        return fail(mmErrorCannotDecode);
    // Trims the unused tail of the last chunk so that frames() matches what was read.
    sound->pcm.resize(frames * 2 * info.channels);
    if (error)
        *error = mmErrorNone;
    return sound;
}
