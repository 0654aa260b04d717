// The program's random numbers lie in [0, 1), Randomize reseeds, and tests can script them.
#include "platform/base/Random.h"

#include <QList>
#include <gtest/gtest.h>
#include <limits>

namespace
{

class RandomTest : public ::testing::Test
{
protected:
    void TearDown() override { SetRandomSource({}); }
};

TEST_F(RandomTest, RndStaysInsideZeroToOne)
{
    Randomize();
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
}

TEST_F(RandomTest, RandomizeStartsADifferentSequence)
{
    auto run = [] {
        Randomize();
        QList<double> values;
        for (int i = 0; i < 8; ++i)
            values << Rnd();
        return values;
    };
    EXPECT_NE(run(), run());
}

TEST_F(RandomTest, AScriptedSourceIsUsedAndKeptInRange)
{
    const double script[] = { 0.25, 0.0, 0.999, 1.0, 7.0, -0.5, std::numeric_limits<double>::quiet_NaN() };
    int next = 0;
    SetRandomSource([&] { return script[next++]; });
    Randomize(); // does not disturb the script
    EXPECT_EQ(Rnd(), 0.25);
    EXPECT_EQ(Rnd(), 0.0);
    EXPECT_EQ(Rnd(), 0.999);
    for (int i = 0; i < 4; ++i) {
        const double r = Rnd();
        EXPECT_GE(r, 0.0) << i;
        EXPECT_LT(r, 1.0) << i;
    }
    EXPECT_EQ(next, 7);

    // An index taken from a value just below 1 stays inside its table.
    SetRandomSource([] { return 1.0; });
    EXPECT_EQ(int(Rnd() * 1588), 1587);

    SetRandomSource({});
    const double r = Rnd();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}

} // namespace
