#pragma once

#include <QtGlobal>
#include <random>

// The maker's random numbers: the same seed gives the same course files on every system
// (the engine's output is fixed by the standard; the range mapping is our own).
class MakerRandom
{
public:
    explicit MakerRandom(quint32 seed);

    // A whole number from low to high, both included.
    int between(int low, int high);

private:
    std::mt19937 m_engine;
};
