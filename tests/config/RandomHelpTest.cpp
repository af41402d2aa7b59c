// The weighted pick's walk for placed rolls, and the uniform pick and distinct draws of the game
// manager's helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/RandomHelp.h"

namespace config_tests {
namespace {

using Halvoran::Config::RandomHelp;

// One placed roll: the roll is given, not drawn, so the expected index is exact. The text in what
// is printed on failure.
struct WalkCase {
    const char* what;
    std::vector<float> weights;
    float roll;
    int expected;
};

class WeightWalkTest : public ::testing::TestWithParam<WalkCase> {};

// The walk adds up the weights and returns the first index whose sum is greater than the roll. If
// no sum is greater, the result is 0.
TEST_P(WeightWalkTest, FirstIndexWhoseRunningSumExceedsTheRoll) {
    const WalkCase& c = GetParam();
    EXPECT_EQ(RandomHelp::WeightIndexForRoll(c.weights, c.roll), c.expected) << c.what;
    // The conversion cuts off fractions, so 0.25 would become 0. The whole-number form is
    // therefore compared only when every weight survives the conversion unchanged; for the empty
    // list that holds trivially and both forms run.
    std::vector<int32_t> ints(c.weights.begin(), c.weights.end());
    if (std::all_of(c.weights.begin(), c.weights.end(),
                    [](float w) { return w == static_cast<int32_t>(w); })) {
        EXPECT_EQ(RandomHelp::WeightIndexForRoll(ints, c.roll), c.expected) << c.what << " (whole weights)";
    }
}

// For {1, 2, 3} the sums are 1, 3 and 6: roll 1 is not below 1 but is below 3, giving index 1, and
// roll 6 is below none, giving 0. For {3, -2, 4} the sums are 3, 1 and 5, so roll 3.5 gives index
// 2, and index 1 is unreachable because any roll below 1 has already stopped at 3. The fractional
// sums 0.25, 0.75 and 1 are exact in binary, so roll 0.75 really lies on the bound and moves on to
// index 2.
INSTANTIATE_TEST_SUITE_P(
    Rolls, WeightWalkTest,
    ::testing::Values(WalkCase{"roll at 0", {1, 2, 3}, 0, 0},
                      WalkCase{"just below the first bound", {1, 2, 3}, 0.999f, 0},
                      WalkCase{"on a bound the next index", {1, 2, 3}, 1, 1},
                      WalkCase{"inside the last", {1, 2, 3}, 5.5f, 2},
                      WalkCase{"roll on the total gives 0", {1, 2, 3}, 6, 0},
                      WalkCase{"all weights 0", {0, 0, 0}, 0, 0},
                      WalkCase{"a zero weight is skipped", {0, 2}, 0, 1},
                      WalkCase{"total after a zero weight gives 0", {0, 2}, 2, 0},
                      WalkCase{"roll below the weight before a negative one", {3, -2, 4}, 2.5f, 0},
                      WalkCase{"a negative weight lowers the running sum", {3, -2, 4}, 3.5f, 2},
                      WalkCase{"negative first weight", {-1, 2}, 0.5f, 1}, WalkCase{"empty list", {}, 0, 0},
                      WalkCase{"fractional weights", {0.25f, 0.5f, 0.25f}, 0.75f, 2}));

TEST(RandomHelpTest, MissingEmptyAndAllZeroWeightsGiveTheFirstIndex) {
    // The typed null pointers select the float and the whole-number form; a bare nullptr would not
    // say which is meant.
    const std::vector<float>* none = nullptr;
    const std::vector<int32_t>* noInts = nullptr;
    EXPECT_EQ(RandomHelp::RandValueBaseWeightHelp(none), 0);
    EXPECT_EQ(RandomHelp::RandValueBaseWeightHelp(noInts), 0);
    EXPECT_EQ(RandomHelp::RandValueBaseWeightHelp(std::vector<float>{}), 0);
    // Repeated because the roll is random: no draw may leave index 0 when the weights give nothing
    // to choose from.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(RandomHelp::RandValueBaseWeightHelp(std::vector<float>{0, 0}), 0);
        EXPECT_EQ(RandomHelp::RandValueBaseWeightHelp(std::vector<int32_t>{-3}),
                  0);  // the roll lies in [-3, 0]
    }
}

// Equality of the sets checks both directions: the zero weights at 0 and 2 are not picked, and
// both weighted positions are reached. With equal weights, 1000 draws that miss one of them are
// practically impossible.
TEST(RandomHelpTest, RandomRollsPickOnlyWeightedIndices) {
    std::set<int> floats, ints;
    for (int i = 0; i < 1000; ++i) {
        floats.insert(RandomHelp::RandValueBaseWeightHelp(std::vector<float>{0, 1, 0, 1}));
        ints.insert(RandomHelp::RandValueBaseWeightHelp(std::vector<int32_t>{0, 1, 0, 1}));
    }
    EXPECT_EQ(floats, (std::set<int>{1, 3}));
    EXPECT_EQ(ints, (std::set<int>{1, 3}));
}

TEST(RandomHelpTest, GetRandDataGivesTheDefaultForNothingAndReachesEveryElement) {
    const std::vector<int>* none = nullptr;
    // Nothing to pick from gives the element type's default value: 0 for a number, an empty text,
    // or a null shared pointer.
    EXPECT_EQ(RandomHelp::GetRandData(none), 0);
    EXPECT_EQ(RandomHelp::GetRandData(std::vector<std::string>{}), "");
    EXPECT_EQ(RandomHelp::GetRandData(std::vector<std::shared_ptr<int>>{}), nullptr);
    std::vector<int> list{4, 5, 6};
    std::set<int> seen;
    // With three elements, 300 uniform draws leave the chance of missing one negligible, so the
    // set can be compared exactly.
    for (int i = 0; i < 300; ++i) seen.insert(RandomHelp::GetRandData(list));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST(RandomHelpTest, GetRandDatasListDrawsDistinctElementsUpToTheListSize) {
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(RandomHelp::GetRandDatasList(3, none).empty());
    EXPECT_TRUE(RandomHelp::GetRandDatasList(3, std::vector<int>{}).empty());
    std::vector<int> list{1, 2, 3, 4};
    EXPECT_TRUE(RandomHelp::GetRandDatasList(0, list).empty());
    EXPECT_TRUE(RandomHelp::GetRandDatasList(-2, list).empty());
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 300; ++i) {
        // Asking for 9 of 4 elements gives all 4. Sorting a copy shows that none is repeated or
        // lost, while the unsorted draw is kept to look at the order.
        std::vector<int> drawn = RandomHelp::GetRandDatasList(9, list);
        std::vector<int> sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, list);
        orders.insert(drawn);
        EXPECT_EQ(RandomHelp::GetRandDatasList(2, list).size(), 2u);
    }
    // Four elements have 24 possible orders, so a fair shuffle passes 10 easily in 300 draws,
    // while a fixed order would leave just one.
    EXPECT_GT(orders.size(), 10u);  // drawn in random order, not list order
    // Duplicates in the list are distinct positions, each drawn once.
    std::vector<int> twice = RandomHelp::GetRandDatasList(5, std::vector<int>{7, 7});
    EXPECT_EQ(twice, (std::vector<int>{7, 7}));
}

}  // namespace
}  // namespace config_tests
