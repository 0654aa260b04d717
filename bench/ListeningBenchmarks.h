#pragma once

// The listening window's sentences on the silent output: a sentence played by its span of
// the lesson's MP3 stops at its end, timed from its first sample to the window told.
void RegisterListeningBenchmarks();
void ReleaseListeningStage();
