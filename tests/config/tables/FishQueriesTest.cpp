// The fishing queries over small tables of their own: two good fish, one normal fish first in the table,
// and no amazing one; bands for Normal (weight 0), Good (3) and Halvoran (1).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/FishConfig.h"
#include "config/tables/FishToolConfig.h"
#include "config/tables/LakePearlToolData.h"
#include "config/tables/ShopEnums.h"
#include "tests/config/tables/ShopTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Enough draws for the share of a band to settle close to its weight.
constexpr int kDraws = 400;

// Good appears twice among the bands, with 3 and then 99 as its evaluation, so a test can tell
// which entry is read. Halvoran has a band but no fish, and Amazing has neither.
constexpr const char* kFish = R"({
    "BaseItemList": [
        {"Id": 1, "Name": "鲫鱼", "Quality": "Normal", "AverageSize": 12, "DifValue": 4,
         "Rewards": [{"RewardType": "Money", "Value": 5}]},
        {"Id": 2, "Name": "银鳞鱼", "Quality": "Good", "BuffsOnGot": [{"Type": "Atk", "Value": 3}],
         "GotDesc": "精神一振"},
        {"Id": 3, "Name": "青背鲈", "Quality": "Good"}],
    "QuaDatas": [
        {"Quality": "Normal", "Evaluation": 1, "Weight": 0, "Icon": "0123456789abcdef0123456789abcdef"},
        {"Quality": "Good", "Evaluation": 3, "Weight": 3},
        {"Quality": "Halvoran", "Evaluation": 10, "Weight": 1},
        {"Quality": "Good", "Evaluation": 99, "Weight": 0}]})";

class FishQueriesTest : public ShopTableTest {
protected:
    void SetUp() override {
        // The base setup runs before the load, as the table is loaded through the base fixture.
        ShopTableTest::SetUp();
        Load(ConfigType::FishConfig, kFish);
    }
};

TEST_F(FishQueriesTest, FishAreFoundByIdWithTheirRewardsAndBuffs) {
    auto fish = ConfigDataMgr::GetFishDataById(2);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->Name, "银鳞鱼");
    ASSERT_EQ(fish->BuffsOnGot.size(), 1u);
    EXPECT_EQ(fish->BuffsOnGot[0].Type, AttributeType::Atk);
    EXPECT_EQ(fish->GotDesc, "精神一振");
    auto first = ConfigDataMgr::GetFishDataById(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Rewards.size(), 1u);
    EXPECT_EQ(first->Rewards[0].RewardType, RewardType::Money);
    // An unknown Id gives null and not some other fish.
    EXPECT_EQ(ConfigDataMgr::GetFishDataById(9), nullptr);
}

TEST_F(FishQueriesTest, BandsGiveTheirValueFactorAndRimWithDefaultsForMissingBands) {
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetFishEvaluationByQua(FishQuality::Good), 3) << "the first entry";
    // A band without an entry counts as factor 1, which leaves a multiplied value unchanged, while
    // its rim below is null and has to be tested before use.
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetFishEvaluationByQua(FishQuality::Amazing), 1);
    auto* rim = ConfigDataMgr::GetFishQuaRimByQua(FishQuality::Normal);
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(rim->AssetGUID(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(ConfigDataMgr::GetFishQuaRimByQua(FishQuality::Amazing), nullptr);
}

TEST_F(FishQueriesTest, FishOfABandIsPickedAmongItsFishElseTheTablesFirst) {
    std::set<int> good;
    for (int i = 0; i < 100; ++i) good.insert(ConfigDataMgr::GetRandFishDataByQua(FishQuality::Good)->Id);
    EXPECT_EQ(good, (std::set<int>{2, 3}));
    for (int i = 0; i < 20; ++i) {
        // No fish is Amazing, so the first row stands in, although its own quality is Normal. A
        // caller may therefore get a fish of another band than it asked for.
        auto fish = ConfigDataMgr::GetRandFishDataByQua(FishQuality::Amazing);
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->Id, 1);
    }
    // The draw over the whole table ignores the bands: fish 1 turns up even though the weight of
    // Normal is 0.
    std::set<int> any;
    for (int i = 0; i < 100; ++i) any.insert(ConfigDataMgr::GetRandFishData()->Id);
    EXPECT_EQ(any, (std::set<int>{1, 2, 3}));
}

TEST_F(FishQueriesTest, QualityOfTheNextCatchIsDrawnByWeight) {
    std::map<FishQuality, int> seen;
    // The weights 3 and 1 give Good three quarters of the draws, about 300 of 400. The second Good
    // entry weighs 0 and adds nothing.
    for (int i = 0; i < kDraws; ++i) ++seen[ConfigDataMgr::GetRandFishQuaByWeight()];
    // count does not insert a key, unlike the square brackets used below, so asking about a band
    // leaves the map as it was.
    EXPECT_EQ(seen.count(FishQuality::Normal), 0u) << "weight 0 is skipped";
    EXPECT_EQ(seen.count(FishQuality::Amazing), 0u);
    // The limits are 260 and 340. The standard deviation is about 8.7, so 40 either side of 300 is
    // more than four deviations.
    EXPECT_GT(seen[FishQuality::Good], kDraws * 65 / 100);
    EXPECT_LT(seen[FishQuality::Good], kDraws * 85 / 100);
    EXPECT_EQ(seen[FishQuality::Good] + seen[FishQuality::Halvoran], kDraws);
}

// Uses the base fixture directly, so the fish table of the tests above is not loaded first.
TEST_F(ShopTableTest, EmptyFishTableGivesNothingOrFailsWhereACatchNeedsAFish) {
    Load(ConfigType::FishConfig, R"({"BaseItemList": [], "QuaDatas": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandFishData(), nullptr);
    // With no rows there is no first fish to fall back on, so this query throws where the plain
    // draw returns null.
    EXPECT_THROW(ConfigDataMgr::GetRandFishDataByQua(FishQuality::Normal), ConfigQueryError);
    // With no weight to draw from, the quality falls back to Normal.
    EXPECT_EQ(ConfigDataMgr::GetRandFishQuaByWeight(), FishQuality::Normal);
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetFishEvaluationByQua(FishQuality::Good), 1);
}

// $type selects the class each level is read into. The first Pole ladder lists level 1 before
// level 0, and a second Pole ladder holds a level 2, so both the order and the choice of ladder
// can be tested.
constexpr const char* kTools = R"({"BaseItemList": [
    {"ToolType": "LakePearl", "ToolDatas": [
        {"$type": "LakePearlToolData", "Lv": 0, "Name": "蒙尘湖珠", "Capacity": 10, "BaitCount": 3},
        {"$type": "LakePearlToolData", "Lv": 1, "Name": "清光湖珠", "Capacity": 20, "BaitCount": 5,
         "UpgradeCost": 300}]},
    {"ToolType": "Pole", "ToolDatas": [{"$type": "FishToolData", "Lv": 1, "Name": "紫竹竿"},
                                       {"$type": "FishToolData", "Lv": 0, "Name": "竹竿"}]},
    {"ToolType": "Pole", "ToolDatas": [{"$type": "FishToolData", "Lv": 2, "Name": "第二把竿"}]}]})";

TEST_F(ShopTableTest, ToolLevelsAreFoundInTheFirstLadderOfTheTool) {
    Load(ConfigType::FishToolConfig, kTools);
    auto pearl = ConfigDataMgr::GetFishToolData(FishToolType::LakePearl, 1);
    ASSERT_NE(pearl, nullptr);
    // The cast works only if the row is kept as its own class behind the base pointer. Stored as a
    // plain FishToolData it would have lost Capacity and BaitCount.
    auto* lakePearl = dynamic_cast<LakePearlToolData*>(pearl.get());
    ASSERT_NE(lakePearl, nullptr) << "the lake pearl's levels keep their own kind";
    EXPECT_EQ(lakePearl->Capacity, 20);
    EXPECT_EQ(lakePearl->BaitCount, 5);
    EXPECT_FLOAT_EQ(lakePearl->UpgradeCost, 300);
    // Level 0 is the second entry of its ladder, so finding it shows that levels are matched by Lv
    // and not by position.
    auto pole = ConfigDataMgr::GetFishToolData(FishToolType::Pole, 0);
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->Name, "竹竿");
    EXPECT_FLOAT_EQ(pole->UpgradeCost, 1) << "the default cost";
    // The pole's highest level is 1: the second ladder is never read.
    EXPECT_EQ(ConfigDataMgr::GetFishToolData(FishToolType::Pole, 2), nullptr);
    // A tool with no ladder at all gives null, just like a level that its ladder lacks.
    EXPECT_EQ(ConfigDataMgr::GetFishToolData(FishToolType::Line, 0), nullptr);
}

}  // namespace
}  // namespace config_tests
