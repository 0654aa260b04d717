#pragma once

#include <QString>

// Benchmarks of the shared player's hand-over on the silent output: from PlaySound to the
// first sample handed to the output, and from a syllable's end to the next syllable's
// first sample in a QueueSyllables chain. With a sound server (and not in the smoke run),
// the same heard in a recording of its sink's monitor: PlaySound to audible, and the
// hand-over between queued syllables beyond the files' own silence.

// Registers them with Google Benchmark (after the options are set).
void RegisterSoundBenchmarks();

// Removes the recordings and the player (before the application ends).
void ReleaseSoundStage();

// Writes a tone of the given length and pitch as a mono 16-bit WAV recording.
bool WriteToneRecording(const QString& path, int milliseconds, double hertz);
