#pragma once

// What every fuzz target shares: a program folder of its own, message boxes that answer
// by themselves and a fixed random generator, so that one input always runs the same way.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

// Once per process: a temporary program folder as AppFolder, Rnd fixed at one half.
void SetUpFuzzing();
// For a target that reaches windows: every message box is answered (Yes or OK) at once.
void SetUpFuzzingBoxes();

// Replaces the file (relative to the program folder, "/" separated) with the input, making
// its folder; returns the path as the program names it (AppFolder + relative).
QString PlaceInput(const QString& relative, const uint8_t* data, size_t size);

// The whole file as it is on disk now.
QByteArray FileBytes(const QString& path);

// Ends the run with a report the fuzzer records as a finding; in the normal build's replay
// test it throws a FuzzFinding instead.
[[noreturn]] void FuzzFailure(const char* what);

struct FuzzFinding : std::runtime_error {
    using std::runtime_error::runtime_error;
};
