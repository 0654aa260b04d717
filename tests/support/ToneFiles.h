#pragma once

#include <QString>
#include <QtGlobal>

// Sound files made at test time (never committed): a 440 Hz sine written with libsndfile.

// False when this libsndfile cannot write the format.
bool WriteTone(const QString& path, int format, int sampleRate, int channels, qint64 frames);

// A short 8 kHz mono 16-bit WAV of the given length, its folders made first.
bool WriteWave(const QString& path, int milliseconds);
