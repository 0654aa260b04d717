#pragma once

// The text window's read-aloud task on the silent output: the hand-over from one line's
// recording to the next and between the syllables of the walked words.
void RegisterReadingBenchmarks();
void ReleaseReadingStage();
