// A silence counts as a gap in a recorded sound only when it lies inside the sound, never before or after it, even
// when the recording's moments come late.
#include "support/SinkMonitor.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{

constexpr qint64 Ms = SinkMonitor::Rate / 1000;

// Smoothed noise at the monitor's rate, loud in every millisecond, its own for each seed.
std::vector<float> noise(int ms, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-0.5f, 0.5f);
    std::vector<float> x(size_t(ms * Ms));
    float recent[4] = { value(random), value(random), value(random), value(random) };
    for (size_t i = 0; i < x.size(); ++i) {
        recent[i % 4] = value(random);
        x[i] = (recent[0] + recent[1] + recent[2] + recent[3]) / 2;
    }
    return x;
}

void append(std::vector<float>& x, const std::vector<float>& part, size_t from = 0, size_t to = size_t(-1))
{
    x.insert(x.end(), part.begin() + qint64(from), part.begin() + qint64(std::min(to, part.size())));
}

void silence(std::vector<float>& x, int ms)
{
    x.insert(x.end(), size_t(ms * Ms), 0.0f);
}

struct Case {
    const char* name;
    int tailMs; // the sound before, still heard at the moment the search starts
    int pauseMs; // silence before the sound
    int gapAtMs; // where a silence inside the sound begins (0: none)
    int gapMs;
    bool heard; // the sound is in the recording at all
    double expected;
    int lateMs; // the search starts this far into the sound (the recorder's reads came late)
};

const Case Cases[] = {
    { "sound alone", 0, 20, 0, 0, true, 0, 0 },
    { "the sound before still heard, a pause, the sound", 10, 30, 0, 0, true, 0, 0 },
    { "a long pause after the sound before", 40, 57, 0, 0, true, 0, 0 },
    { "the sound right behind the one before", 30, 0, 0, 0, true, 0, 0 },
    { "a silence inside the sound", 0, 20, 60, 25, true, 25, 0 },
    { "the sound before, a pause, a silence inside", 10, 30, 90, 15, true, 15, 0 },
    { "the sound never comes", 10, 30, 0, 0, false, -1, 0 },
    { "the recorder's moments late, a pause after the sound", 0, 20, 0, 0, true, 0, 36 },
    { "the recorder's moments late, a silence inside", 10, 30, 100, 20, true, 20, 60 },
};

TEST(SoundGapTest, OnlySilenceInsideTheSoundCounts)
{
    const std::vector<float> before = noise(200, 11);
    const std::vector<float> sound = noise(180, 12);
    for (const Case& c : Cases) {
        std::vector<float> x;
        silence(x, 50);
        append(x, before, before.size() - size_t(c.tailMs * Ms));
        qint64 from = qint64(x.size()) - c.tailMs * Ms;
        silence(x, c.pauseMs);
        if (c.lateMs > 0)
            from = qint64(x.size()) + c.lateMs * Ms;
        if (c.heard) {
            if (c.gapMs > 0) {
                append(x, sound, 0, size_t(c.gapAtMs * Ms));
                silence(x, c.gapMs);
                append(x, sound, size_t(c.gapAtMs * Ms));
            } else {
                append(x, sound);
            }
        }
        silence(x, 100);
        append(x, noise(150, 13)); // the next sound, after a pause
        silence(x, 300);
        EXPECT_EQ(LongestGapMs(x, sound, from), c.expected) << c.name;
    }
}

} // namespace
