// The game manager's random helpers: weighted and geometric picks, uniform draws and the seeded range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/model/RandomHelp.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "game/core/GameMgr.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

// Reseeds the shared engine generator before each test, so a test's draws start from the run's
// seed and not from wherever an earlier test left the generator.
class GameMgrRandomTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Random::InitState(testing_support::RunSeed());
    }

    // How often each pick comes out of n draws, as a share.
    static std::map<int, double> Shares(int n, const std::function<int()>& pick) {
        // A key gets an entry only once it is picked, so count() and size() can show which keys
        // came out. Reading with [] also inserts a zero entry, which matters when size() is
        // checked afterwards.
        std::map<int, double> shares;
        for (int i = 0; i < n; ++i) shares[pick()] += 1.0 / n;
        return shares;
    }
};

// Each case has only one possible answer, so it needs no tolerance. With all weights zero, or no
// weights, the answer is index 0. The 200 repeats give a wrongly reachable index many chances to
// appear.
TEST_F(GameMgrRandomTest, WeightedPickSkipsZeroWeightsAndFallsBackToZero) {
    struct Case {
        std::vector<float> weights;
        int only;
    };
    const std::vector<Case> cases = {
        {{0, 0, 5}, 2},
        {{0, 0}, 0},
        {{}, 0},
        {{0, 7, 0}, 1},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 200; ++i) ASSERT_EQ(GameMgr::RandValueBaseWeightHelp(c.weights), c.only);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(GameMgr::RandValueBaseWeightHelp(std::vector<int>{0, 0, 3}), 2);
    // The cast picks the overload: a bare nullptr would fit both the float and the int pointer
    // version.
    EXPECT_EQ(GameMgr::RandValueBaseWeightHelp(static_cast<const std::vector<float>*>(nullptr)), 0);
    EXPECT_EQ(GameMgr::RandValueBaseWeightHelp(static_cast<const std::vector<int>*>(nullptr)), 0);
}

TEST_F(GameMgrRandomTest, WeightedPickOfWholeWeightsSummingPastTheIntRangeFollowsTheWeights) {
    // Two of these add up to 4294967294, about twice what an int holds, so the total has to be
    // kept in a wider type for the halves to come out even.
    const int big = std::numeric_limits<int>::max();
    auto shares = Shares(4000, [big] {
        return GameMgr::RandValueBaseWeightHelp(std::vector<int>{big, big});
    });
    EXPECT_NEAR(shares[0], 0.5, 0.05);
    EXPECT_NEAR(shares[1], 0.5, 0.05);
}

// Both pickers must use up random values in the same way, not just share a distribution. From one
// seed, each side makes a float pick and then an int pick, in that order; if the first pick drew a
// different number of values, the second would start out of step.
TEST_F(GameMgrRandomTest, WeightedPickDrawsAsTheTableQueriesDo) {
    const std::vector<float> weights = {0.5f, 0, 2, 7.25f, 1};
    const std::vector<int> whole = {3, 0, 1, 9};
    for (int i = 0; i < 200; ++i) {
        const uint32_t seed = testing_support::RunSeed() + static_cast<uint32_t>(i);
        engine::Random::InitState(seed);
        const int game = GameMgr::RandValueBaseWeightHelp(weights);
        const int gameWhole = GameMgr::RandValueBaseWeightHelp(whole);
        engine::Random::InitState(seed);
        ASSERT_EQ(game, Config::RandomHelp::RandValueBaseWeightHelp(weights)) << seed;
        ASSERT_EQ(gameWhole, Config::RandomHelp::RandValueBaseWeightHelp(whole)) << seed;
    }
}

TEST_F(GameMgrRandomTest, WeightedPickFollowsTheWeights) {
    // The expected share is weight over total: 1/(1+3) = 0.25 and 3/4 = 0.75. Over 20000 draws the
    // standard deviation is about 0.003, so the 0.03 tolerance leaves chance failures out of
    // reach.
    auto shares = Shares(20000, [] { return GameMgr::RandValueBaseWeightHelp(std::vector<float>{1, 3}); });
    EXPECT_NEAR(shares[0], 0.25, 0.03);
    EXPECT_NEAR(shares[1], 0.75, 0.03);
    auto ints = Shares(20000, [] { return GameMgr::RandValueBaseWeightHelp(std::vector<int>{2, 0, 2}); });
    EXPECT_NEAR(ints[0], 0.5, 0.03);
    EXPECT_NEAR(ints[2], 0.5, 0.03);
    // Index 1 must not be read with [] before this check, because that would create the entry.
    EXPECT_EQ(ints.count(1), 0u);
}

TEST_F(GameMgrRandomTest, GeometricPickFavoursLowKeys) {
    // Keys 2, 1, 0 weigh 1, 2 and 4.
    auto shares = Shares(28000, [] { return GameMgr::RandValueBaseWeightHelp(2, 2, 1); });
    EXPECT_NEAR(shares[2], 1.0 / 7, 0.02);
    EXPECT_NEAR(shares[1], 2.0 / 7, 0.02);
    EXPECT_NEAR(shares[0], 4.0 / 7, 0.02);
    // The reads above have already created keys 0 to 2, so a size of 3 means that no key outside
    // that range was drawn.
    EXPECT_EQ(shares.size(), 3u);
}

TEST_F(GameMgrRandomTest, GeometricPickEdgeCases) {
    struct Case {
        int max, param, multiple, only;
    };
    const std::vector<Case> cases = {
        {0, 5, 3, 0},   // one key
        {3, 0, 1, 3},   // only param^0 weighs anything: the top key
        {2, 2, 0, 0},   // nothing weighs: none found
        {-1, 2, 1, 0},  // no keys
    };
    for (const auto& c : cases)
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(GameMgr::RandValueBaseWeightHelp(c.max, c.param, c.multiple), c.only)
                << c.max << " " << c.param << " " << c.multiple;
    // Powers far beyond the int range neither wrap nor crash.
    for (int i = 0; i < 100; ++i) {
        // Key 0 weighs 7 * 3^40 here, about 8.5e19, which is more than even a 64-bit integer
        // holds.
        int key = GameMgr::RandValueBaseWeightHelp(40, 3, 7);
        ASSERT_GE(key, 0);
        ASSERT_LE(key, 40);
    }
}

TEST_F(GameMgrRandomTest, UniformPicksOfListsAndMaps) {
    const std::vector<int> empty;
    EXPECT_EQ(GameMgr::GetRandData(empty), 0);
    // A null list gives the element type's default value, here the empty string.
    EXPECT_EQ(GameMgr::GetRandData(static_cast<const std::vector<std::string>*>(nullptr)), "");
    const std::vector<int> list = {4, 5, 6};
    std::set<int> seen;
    // With 300 draws from three elements, the chance of missing one is negligible, so the exact
    // set can be compared.
    for (int i = 0; i < 300; ++i) seen.insert(GameMgr::GetRandData(list));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));

    const std::map<int, std::string> map = {{3, "a"}, {8, "b"}};
    std::set<int> keys;
    for (int i = 0; i < 200; ++i) keys.insert(GameMgr::GetRandDicKey(map));
    EXPECT_EQ(keys, (std::set<int>{3, 8}));
    EXPECT_EQ(GameMgr::GetRandDicKey(std::map<int, int>{}), 0);
    EXPECT_EQ(GameMgr::GetRandDicKey(static_cast<const std::map<int, int>*>(nullptr)), 0);
}

TEST_F(GameMgrRandomTest, RandDatasListDrawsDistinctElements) {
    const std::vector<int> list = {10, 20, 30, 40, 50};
    for (int i = 0; i < 100; ++i) {
        auto three = GameMgr::GetRandDatasList(3, list);
        ASSERT_EQ(three.size(), 3u);
        // The source values are all different, so three distinct values mean three distinct
        // positions.
        ASSERT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
        for (int v : three) ASSERT_NE(std::find(list.begin(), list.end(), v), list.end());
    }
    // Asking for 9 of 5 elements gives all five once. The source is ascending, so sorting the
    // result must reproduce it.
    auto all = GameMgr::GetRandDatasList(9, list);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, list);
    EXPECT_TRUE(GameMgr::GetRandDatasList(0, list).empty());
    EXPECT_TRUE(GameMgr::GetRandDatasList(-2, list).empty());
    EXPECT_TRUE(GameMgr::GetRandDatasList(3, static_cast<const std::vector<int>*>(nullptr)).empty());
}

TEST_F(GameMgrRandomTest, RandomValuesTakesAShuffledPrefix) {
    auto* mgr = engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
    const std::vector<int> list = {1, 2, 3, 4, 5, 6};
    auto all = mgr->RandomValues(list, 10);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, list);
    auto two = mgr->RandomValues(list, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
}

// The calls on the two components are interleaved, so the sequences agree only if each component
// keeps its own state and InitMath resets it.
TEST_F(GameMgrRandomTest, RandRangeRepeatsItsSequenceInEveryStart) {
    auto* first = engine::GameObject::Create("A")->AddComponent<GameMgr>();
    auto* second = engine::GameObject::Create("B")->AddComponent<GameMgr>();
    first->InitMath();
    second->RandRange(0, 100);  // whatever came before, InitMath starts the sequence again
    second->InitMath();
    for (int i = 0; i < 50; ++i) {
        const int a = first->RandRange(-3, 7);
        ASSERT_EQ(a, second->RandRange(-3, 7));
        ASSERT_GE(a, -3);
        // The upper bound is exclusive: -3 to 6 can come out, 7 cannot.
        ASSERT_LT(a, 7);
    }
    // An empty or reversed range gives the lower argument back.
    EXPECT_EQ(first->RandRange(5, 5), 5);
    EXPECT_EQ(first->RandRange(5, 2), 5);
}

TEST_F(GameMgrRandomTest, DoubleAndSide) {
    std::set<int> sides;
    for (int i = 0; i < 200; ++i) {
        const double d = GameMgr::GetRandomDouble(2.5, 4.0);
        ASSERT_GE(d, 2.5);
        ASSERT_LE(d, 4.0);
        sides.insert(GameMgr::RandSide());
    }
    // Zero is not a side: just -1 and 1 may appear, and 200 draws make missing either one
    // practically impossible.
    EXPECT_EQ(sides, (std::set<int>{-1, 1}));
}

}  // namespace
}  // namespace Halvoran
