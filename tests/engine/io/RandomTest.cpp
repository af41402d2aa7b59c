/*
 * Checks the shared random generator: a seed fixes the sequence of rolls, integer ranges leave out
 * their upper end, and float ranges can give both ends. The rolls draw on one static state, so
 * tests in the fixture reseed it first and those that need a known sequence call InitState again.
 * Most range tests roll many times and check each result, while the exact float ends come up too
 * rarely for that and are reached through known seeds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "engine/io/Random.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Random;

class RandomTest : public ::testing::Test {
protected:
    // Reseeding here keeps a test's rolls independent of how many draws earlier tests took.
    void SetUp() override { Random::InitState(testing_support::RunSeed()); }
};

// Runs outside the fixture, so SetUp does not reseed and Seed() reports the seed already in use.
TEST(RandomSeedTest, SeedInUseIsReportedAndRollsDoNotChangeIt) {
    const uint32_t seed = Random::Seed();
    std::printf("engine::Random seed in use: %u\n", seed);
    for (int i = 0; i < 100; ++i) (void)Random::Range(0, 100);
    EXPECT_EQ(Random::Seed(), seed);
}

TEST_F(RandomTest, SameSeedGivesTheSameRolls) {
    // Mixes the three kinds of roll so their interleaving is compared too. A double holds each int
    // and float exactly, so comparing the vectors loses nothing.
    auto rolls = [] {
        std::vector<double> out;
        for (int i = 0; i < 200; ++i) {
            out.push_back(Random::Range(-50, 50));
            out.push_back(Random::Range(-1.0f, 3.0f));
            out.push_back(Random::value());
        }
        return out;
    };
    Random::InitState(12345);
    EXPECT_EQ(Random::Seed(), 12345u);
    const auto first = rolls();
    Random::InitState(12345);
    EXPECT_EQ(rolls(), first);
    Random::InitState(12346);
    EXPECT_NE(rolls(), first);
}

TEST_F(RandomTest, IntRangeExcludesTheUpperBound) {
    struct Case {
        int a, b;
        int lowest, highest;  // every value in between must turn up
    };
    for (const Case& c : {Case{0, 1, 0, 0}, Case{-3, 3, -3, 2}, Case{10, 12, 10, 11}, Case{0, 6, 0, 5},
                          Case{INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
                          Case{INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 1}}) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.lowest);
            ASSERT_LE(v, c.highest);
            seen.insert(v);
        }
        // With the bounds checked above, the count proves that no value was missed: -3..3 allows
        // -3 to 2, so 2 - (-3) + 1 = 6.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1));
    }
}

TEST_F(RandomTest, IntRangeOverTheWholeSpanDoesNotOverflow) {
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this span is 2^32 - 1, which does not fit in an int.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, EmptyOrReversedIntRangeGivesItsStart) {
    struct Case {
        int a, b;
    };
    // The start comes back even when it is the larger end: (7, 3) gives 7.
    for (const Case& c : {Case{5, 5}, Case{7, 3}, Case{0, -1}, Case{INT_MAX, INT_MIN}}) {
        for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(c.a, c.b), c.a) << c.a << ", " << c.b;
    }
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEnds) {
    struct Case {
        float a, b;
    };
    // Floats near 1e6 lie 0.0625 apart and the nextafter case has no float between its ends, so a
    // rounding error could step outside.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{-2.5f, 7.25f}, Case{3.0f, -2.0f}, Case{1e6f, 1e6f + 1.0f},
                          Case{1.0f, std::nextafter(1.0f, 2.0f)}, Case{-1e30f, 1e30f}, Case{5.0f, 5.0f}}) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        for (int i = 0; i < 5000; ++i) {
            float v = Random::Range(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(5.0f, 5.0f), 5.0f);
}

TEST_F(RandomTest, FloatRangeReachesBothEnds) {
    // Seeds whose raw stream holds the lowest (0) or highest (2^32 - 1) draw at the given position,
    // found by search; those draws must give exactly a and exactly b.
    struct Case {
        uint32_t seed;
        int drawsBefore;
        bool upperEnd;
    };
    // These rows hold only while the generator, its seeding and the single raw draw per float roll
    // stay as they are.
    const Case cases[] = {{18783, 151158, false}, {36326, 104620, false}, {39396, 77596, false},
                          {30376, 36855, true},   {54106, 126564, true},  {66965, 35169, true}};
    // The end under test at 0 and the other one far away: rounding to float cannot hide a
    // half-open range there.
    auto rollAt = [](const Case& c, float a, float b) {
        Random::InitState(c.seed);
        for (int i = 0; i < c.drawsBefore; ++i) {
            float v = Random::Range(a, b);
            // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a lambda that
            // returns a value.
            EXPECT_TRUE(v >= std::min(a, b) && v <= std::max(a, b)) << "draw " << i;
        }
        return Random::Range(a, b);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        if (c.upperEnd) {
            // A draw scaled to stop one step short of the end would give about -1e9 / 2^32 = -0.23
            // here, not 0.
            EXPECT_EQ(rollAt(c, -1e9f, 0.0f), 0.0f);
            EXPECT_EQ(rollAt(c, -2.5f, 7.25f), 7.25f);
            EXPECT_EQ(rollAt(c, 4.0f, -1.0f), -1.0f);  // reversed ends swap roles
        } else {
            EXPECT_EQ(rollAt(c, 0.0f, 1e9f), 0.0f);
            EXPECT_EQ(rollAt(c, -2.5f, 7.25f), -2.5f);
            EXPECT_EQ(rollAt(c, 4.0f, -1.0f), 4.0f);
        }
        Random::InitState(c.seed);
        for (int i = 0; i < c.drawsBefore; ++i) (void)Random::value();
        EXPECT_EQ(Random::value(), c.upperEnd ? 1.0f : 0.0f);
    }
}

TEST_F(RandomTest, ValueStaysInTheUnitInterval) {
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 20000 uniform rolls has a standard deviation of about 0.002, so 0.02 leaves
    // ample room.
    EXPECT_NEAR(sum / 20000, 0.5, 0.02);
}

}  // namespace
