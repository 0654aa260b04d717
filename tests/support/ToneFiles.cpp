#include "support/ToneFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <sndfile.h>
#include <vector>

bool WriteTone(const QString& path, int format, int sampleRate, int channels, qint64 frames)
{
    SF_INFO info {};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    if (!sf_format_check(&info))
        return false;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<short> samples(static_cast<size_t>(frames * channels));
    for (qint64 i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i * channels + c)]
                = static_cast<short>(8000 * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / sampleRate));
    const sf_count_t written = sf_writef_short(file, samples.data(), frames);
    sf_close(file);
    return written == frames;
}

bool WriteWave(const QString& path, int milliseconds)
{
    QDir().mkpath(QFileInfo(path).path());
    return WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, qint64(milliseconds) * 8);
}
