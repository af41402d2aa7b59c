// The home production and idle-reward queries on small inline tables, and the game's own rows of them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigLoader.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/tables/EarthConfig.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EventTables.h"
#include "config/tables/HangConfig.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/HomeLevelConfigs.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/RewardPara.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {
namespace {

using namespace Halvoran::Config;
using Halvoran::ConfigDataMgr;

// The home tables belong to the event group's schema.
class HomeQueriesTest : public TableGroupTest<&RegisterEventTables> {};

// Shared by several tests. The costs 50 and 200 are the edges of the cost query and the limits
// 100, 300 and 1000 those of the age ladder; Orange and Red have no step on purpose of the
// fallback cases.
const char* kHerbs = R"({"BaseItemList": [{"Id": 1, "AppearCost": 50}, {"Id": 2, "AppearCost": 200}],
    "QualityDatas": [{"Quality": "White", "LvLimit": 100}, {"Quality": "Blue", "LvLimit": 300},
                     {"Quality": "Purple", "LvLimit": 1000}]})";

// A limit belongs to the next quality: 99.9 is still White and 100 is already Blue. Above the last
// limit the last quality holds, so 5000 stays Purple.
TEST_F(HomeQueriesTest, HerbQualityFollowsTheAgeLadder) {
    Load(ConfigType::HerbConfig, kHerbs);
    struct Case {
        double year;
        ItemQuality expected;
    };
    for (Case c :
         {Case{0, ItemQuality::White}, Case{99.9, ItemQuality::White}, Case{100, ItemQuality::Blue},
          Case{299, ItemQuality::Blue}, Case{300, ItemQuality::Purple}, Case{5000, ItemQuality::Purple}})
        EXPECT_EQ(ConfigDataMgr::GetHerbQualityByYear(c.year), c.expected) << c.year;
    EXPECT_EQ(ConfigDataMgr::GetHerbQualityDataByQua(ItemQuality::Blue)->LvLimit, 300);
    EXPECT_EQ(ConfigDataMgr::GetHerbQualityDataByQua(ItemQuality::Red), nullptr);
}

TEST_F(HomeQueriesTest, HerbAgeIsDrawnBetweenTheStepBelowAndTheQualitysOwnStep) {
    Load(ConfigType::HerbConfig, kHerbs);
    for (int i = 0; i < 200; ++i) {
        // White has no step below it, so its draw starts at 1 instead of at another quality's
        // limit.
        float white = ConfigDataMgr::GetRandHerbYearByQua(ItemQuality::White);
        EXPECT_GE(white, 1);
        EXPECT_LE(white, 100);
        float blue = ConfigDataMgr::GetRandHerbYearByQua(ItemQuality::Blue);
        EXPECT_GE(blue, 100);
        EXPECT_LE(blue, 300);
        // The upper end can be drawn, and an age of exactly 300 already counts as Purple. The two
        // sides must therefore agree: Purple if and only if the draw hit 300.
        EXPECT_EQ(ConfigDataMgr::GetHerbQualityByYear(blue) == ItemQuality::Purple, blue == 300.0f);
        // Orange has no step of its own, so the draw runs between Purple's limit and 1.
        float orange = ConfigDataMgr::GetRandHerbYearByQua(ItemQuality::Orange);
        EXPECT_LE(orange, 1000);
        EXPECT_GE(orange, 1);
    }
    // Red has no step in the table and gets exactly 1, with no range to draw from.
    EXPECT_EQ(ConfigDataMgr::GetRandHerbYearByQua(ItemQuality::Red), 1.0f);
}

TEST_F(HomeQueriesTest, HerbsByIdCostAndAtRandom) {
    Load(ConfigType::HerbConfig, kHerbs);
    EXPECT_EQ(ConfigDataMgr::GetHerbDataById(2)->AppearCost, 200);
    EXPECT_EQ(ConfigDataMgr::GetHerbDataById(3), nullptr);
    // The cost is an inclusive upper bound: 49 buys nothing, 50 only herb 1, and 200 either of the
    // two.
    EXPECT_EQ(ConfigDataMgr::GetHerbDataByCost(49), nullptr);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ConfigDataMgr::GetHerbDataByCost(50)->Id, 1);
    std::set<int> seen;
    // The pick is random, so the results of 100 draws are gathered in a set, which must hold both
    // herbs and nothing else.
    for (int i = 0; i < 100; ++i) seen.insert(ConfigDataMgr::GetHerbDataByCost(200)->Id);
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    EXPECT_NE(ConfigDataMgr::GetRandHerbData(), nullptr);
    // Without rows there is nothing to draw and the result is null. The text has no quality steps
    // either, so even an age of 5000 falls back to White.
    Reload(ConfigType::HerbConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandHerbData(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetHerbQualityByYear(5000), ItemQuality::White);
    ConfigStore::Clear();
    // A missing row gives null, but a missing table throws. Callers can test for the first and
    // must not expect null for the second.
    EXPECT_THROW(ConfigDataMgr::GetHerbDataById(1), ConfigQueryError);
}

// Elixir 3 holds Fire and Water among its three elements but cannot roll, which separates the
// query by elements from the plain random one.
const char* kElixirs = R"({"BaseItemList": [
    {"Id": 1, "ElementTypes": ["Fire", "Water"]}, {"Id": 2, "ElementTypes": ["Water"]},
    {"Id": 3, "ElementTypes": ["Water", "Wood", "Fire"], "CanRoll": false}]})";

// An elixir matches when it holds all the elements asked for, whatever else it holds and in
// whatever order. Fire and Water thus find 1 and 3, and an empty request finds all three. CanRoll
// plays no part here, since 3 is among the results.
TEST_F(HomeQueriesTest, ElixirByElementsKeepsThoseHoldingEveryElement) {
    Load(ConfigType::ElixirConfig, kElixirs);
    std::set<int> both, water, none;
    for (int i = 0; i < 100; ++i) {
        both.insert(ConfigDataMgr::GetElixirDataByEle({ElementType::Fire, ElementType::Water})->Id);
        water.insert(ConfigDataMgr::GetElixirDataByEle({ElementType::Water})->Id);
        none.insert(ConfigDataMgr::GetElixirDataByEle({})->Id);
    }
    EXPECT_EQ(both, (std::set<int>{1, 3}));
    EXPECT_EQ(water, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(none, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(ConfigDataMgr::GetElixirDataByEle({ElementType::Gold}), nullptr);
    // Fire alone would match, but no elixir holds Earth as well, and one missing element is enough
    // to rule a row out.
    EXPECT_EQ(ConfigDataMgr::GetElixirDataByEle({ElementType::Fire, ElementType::Earth}), nullptr);
}

TEST_F(HomeQueriesTest, RandomElixirSkipsThoseThatCannotRoll) {
    Load(ConfigType::ElixirConfig, kElixirs);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(ConfigDataMgr::GetRandElixirData()->Id);
    // Rows 1 and 2 say nothing of CanRoll and are drawn, so leaving the field out means that the
    // elixir can roll.
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    EXPECT_EQ(ConfigDataMgr::GetElixirDataById(3)->CanRoll, false);
    EXPECT_EQ(ConfigDataMgr::GetElixirDataById(9), nullptr);
    // With its only row barred from rolling, the table is not empty but the draw is, and the
    // result is null.
    Reload(ConfigType::ElixirConfig, R"({"BaseItemList": [{"Id": 1, "CanRoll": false}]})");
    EXPECT_EQ(ConfigDataMgr::GetRandElixirData(), nullptr);
}

TEST_F(HomeQueriesTest, ChecksNameABrokenLadderAndMissingElementPairs) {
    // The limits rise from 100 to 300, but the quality falls from Blue to White, so a step has to
    // rise in quality too.
    EXPECT_EQ(ProblemsOf(ConfigType::HerbConfig, R"({"QualityDatas": [{"Quality": "Blue", "LvLimit": 100},
        {"Quality": "White", "LvLimit": 300}]})"),
              std::vector<std::string>{"HerbConfig: QualityDatas[1]: not above the step before it"});
    std::vector<std::string> problems = ProblemsOf(ConfigType::ElixirConfig, kElixirs);
    // Five elements make 15 pairs when a pair of equal elements counts and order does not. Fire,
    // Water and Wood, all held by elixir 3, cover 6 of them; the 9 left are those with Gold or
    // Earth.
    EXPECT_EQ(problems.size(), 9u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems.front(), "ElixirConfig: BaseItemList: no elixir of the elements Gold and Gold");
}

TEST_F(HomeQueriesTest, SpiritEnergyLevelsAndFurnaceRates) {
    Load(ConfigType::ReikiLvConfig, R"({"Datas": [{"Id": 1, "UpgradeNeed": 10}, {"Id": 2}, {"Id": 3}]})");
    EXPECT_EQ(ConfigDataMgr::GetQiLvDataById(1)->UpgradeNeed, 10);
    EXPECT_EQ(ConfigDataMgr::GetQiLvDataById(4), nullptr);
    // The limit is the last level of the table, here 3.
    EXPECT_TRUE(ConfigDataMgr::JudgeIsQiLvLimit(3));
    EXPECT_FALSE(ConfigDataMgr::JudgeIsQiLvLimit(2));
    Reload(ConfigType::ReikiLvConfig, R"({"Datas": []})");
    // An empty table has no level to rise to, so any level asked for, such as 7, counts as the
    // limit.
    EXPECT_TRUE(ConfigDataMgr::JudgeIsQiLvLimit(7));
    Load(ConfigType::FurnaceConfig,
         R"({"Datas": [{"Lv": 2, "MinRate": 30, "MaxRate": 50}, {"Lv": 2}, {"Lv": 3}]})");
    // Two rows share Lv 2 and the first one wins; the second sets no rates and would not give 50.
    EXPECT_EQ(ConfigDataMgr::GetFurnaceDateByLv(2)->MaxRate, 50);
    EXPECT_EQ(ConfigDataMgr::GetFurnaceDateByLv(3)->MinRate, 1) << "rates start at 1";
    EXPECT_EQ(ConfigDataMgr::GetFurnaceDateByLv(4), nullptr);
}

// MinLv and MaxLv both belong to the range, so level 1 fits the Pneuma rows 0 to 1 and 1 to 2 and
// either may be drawn. At level 3 only the Inspiration row fits, and asking for Pneuma gives null.
TEST_F(HomeQueriesTest, MaterialsByLevelAndKind) {
    Load(ConfigType::MaterialConfig, R"({"BaseItemList": [
        {"Id": 1, "MaterialType": "Pneuma", "MinLv": 0, "MaxLv": 1},
        {"Id": 2, "MaterialType": "Inspiration", "MinLv": 0, "MaxLv": 3},
        {"Id": 3, "MaterialType": "Pneuma", "MinLv": 1, "MaxLv": 2}]})");
    EXPECT_EQ(ConfigDataMgr::GetMaterialByLv(0, MaterialType::Pneuma)->Id, 1);
    EXPECT_EQ(ConfigDataMgr::GetMaterialByLv(2, MaterialType::Pneuma)->Id, 3);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(ConfigDataMgr::GetMaterialByLv(1, MaterialType::Pneuma)->Id);
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
    EXPECT_EQ(ConfigDataMgr::GetMaterialByLv(3, MaterialType::Pneuma), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetMaterialById(2)->MaterialType, MaterialType::Inspiration);
    EXPECT_EQ(ConfigDataMgr::GetMaterialById(9), nullptr);
}

TEST_F(HomeQueriesTest, LevelAdvanceMaterialsAndTrial) {
    // Level 0 has a row with an empty list, and level 2 has no row. The list query tells them
    // apart, as an empty list against null, while the two Judge queries answer false for both.
    Load(ConfigType::UpgradeConfig, R"({"BaseItemList": [
        {"Lv": 0, "Materials": []},
        {"Lv": 1, "TriggerSurvive": true, "Materials": [{"MaterialId": 4}, {"IsHerb": true, "HerbYears": 100,
            "MaterialId": 2, "NeedCount": 3}]}]})");
    // Fatal, because the next line looks into the list through the pointer.
    ASSERT_NE(ConfigDataMgr::GetUpgradeMaterial(0), nullptr);
    EXPECT_TRUE(ConfigDataMgr::GetUpgradeMaterial(0)->empty());
    EXPECT_FALSE(ConfigDataMgr::JudgeUpgradeNeedMaterial(0));
    EXPECT_FALSE(ConfigDataMgr::JudgeHasSurviveByLv(0));
    ASSERT_EQ(ConfigDataMgr::GetUpgradeMaterial(1)->size(), 2u);
    EXPECT_EQ((*ConfigDataMgr::GetUpgradeMaterial(1))[0].NeedCount, 1) << "counts start at 1";
    EXPECT_EQ((*ConfigDataMgr::GetUpgradeMaterial(1))[1].NeedCount, 3);
    EXPECT_TRUE(ConfigDataMgr::JudgeUpgradeNeedMaterial(1));
    EXPECT_TRUE(ConfigDataMgr::JudgeHasSurviveByLv(1));
    EXPECT_EQ(ConfigDataMgr::GetUpgradeMaterial(2), nullptr);
    EXPECT_FALSE(ConfigDataMgr::JudgeUpgradeNeedMaterial(2));
    EXPECT_FALSE(ConfigDataMgr::JudgeHasSurviveByLv(2));
}

TEST_F(HomeQueriesTest, EarthById) {
    Load(ConfigType::EarthConfig,
         R"({"BaseItemList": [{"Id": 1, "Max": 4}], "EarthElements": [{"EleType": "Fire"}]})");
    EXPECT_EQ(ConfigDataMgr::GetEarthDataById(1)->Max, 4);
    EXPECT_EQ(ConfigDataMgr::GetEarthDataById(2), nullptr);
    ASSERT_EQ(ConfigDataMgr::GetEarthElements().size(), 1u);
    EXPECT_EQ(ConfigDataMgr::GetEarthElements()[0].EleType, ElementType::Fire);
}

// With no rows to draw from, the query returns a usable default reward instead of throwing.
TEST_F(HomeQueriesTest, IdleRewardWithoutRowsIsANewRecord) {
    Load(ConfigType::HangConfig, R"({"BaseItemList": [], "MinYear": 3, "MaxYear": 3})");
    RewardPara para = ConfigDataMgr::GetRandHangRewardData();
    EXPECT_EQ(para.type, RewardType::Exp);
    EXPECT_EQ(para.value, 1);
    EXPECT_EQ(para.quality, ItemQuality::White);
    EXPECT_EQ(para.years, 1);
    // Equal bounds leave one possible year, so the random draw can be compared exactly.
    EXPECT_EQ(ConfigDataMgr::GetRandHangRewardYear(), 3);
}

TEST_F(HomeQueriesTest, IdleRewardKindsDrawAmountQualityAndAge) {
    Load(ConfigType::HerbConfig, kHerbs);
    struct Case {
        const char* row;
        RewardType type;
        float minValue, maxValue;
        ItemQuality quality;
        float minYears, maxYears;
    };
    // Only the Money row uses its MinValue and MaxValue; the Box row sets 5 to 9 and still gives
    // 1. Herb and Xinfa take their age from the herb ladder, so Blue lies between 100 and 300 and
    // Purple between 300 and 1000, while Equip keeps 1 even with a drawn quality. The White rate
    // of 0 in the Xinfa row must never be picked.
    const std::vector<Case> cases = {
        {R"({"Type": "Money", "MinValue": 10, "MaxValue": 20})", RewardType::Money, 10, 20,
         ItemQuality::White, 1, 1},
        {R"({"Type": "Herb", "QualityRates": [{"Quality": "Blue"}]})", RewardType::Herb, 1, 1,
         ItemQuality::Blue, 100, 300},
        {R"({"Type": "Xinfa", "QualityRates": [{"Quality": "White", "Rate": 0}, {"Quality": "Purple"}]})",
         RewardType::Xinfa, 1, 1, ItemQuality::Purple, 300, 1000},
        {R"({"Type": "Equip", "QualityRates": [{"Quality": "Orange"}]})", RewardType::Equip, 1, 1,
         ItemQuality::Orange, 1, 1},
        {R"({"Type": "Box", "MinValue": 5, "MaxValue": 9})", RewardType::Box, 1, 1, ItemQuality::White, 1, 1},
    };
    for (const Case& c : cases) {
        // The herb table has to be present in each case, since the ages of the Herb and Xinfa
        // rewards are drawn from its limits.
        Reload(ConfigType::HerbConfig, kHerbs);
        Load(ConfigType::HangConfig, std::string(R"({"BaseItemList": [)") + c.row + "]}");
        // A single row fixes the kind and quality; the repeats are for the amount and age, which
        // may differ from draw to draw.
        for (int i = 0; i < 20; ++i) {
            RewardPara para = ConfigDataMgr::GetRandHangRewardData();
            EXPECT_EQ(para.type, c.type) << c.row;
            EXPECT_GE(para.value, c.minValue) << c.row;
            EXPECT_LE(para.value, c.maxValue) << c.row;
            EXPECT_EQ(para.quality, c.quality) << c.row;
            EXPECT_GE(para.years, c.minYears) << c.row;
            EXPECT_LE(para.years, c.maxYears) << c.row;
        }
    }
}

TEST_F(HomeQueriesTest, IdleRewardQualityNeedsRates) {
    HangRewardData data;
    data.Type = RewardType::Herb;
    // Without rates there is no quality to choose, and the query throws rather than falling back
    // to White. The table check reports the same lack for an Equip row, before a draw can run into
    // it.
    EXPECT_THROW(ConfigDataMgr::GetQualityByRate(data), ConfigQueryError);
    EXPECT_EQ(ProblemsOf(ConfigType::HangConfig,
                         R"({"BaseItemList": [{"Type": "Equip"}], "MinYear": 5, "MaxYear": 2})"),
              (std::vector<std::string>{
                  "HangConfig: BaseItemList[0].QualityRates: empty for a reward of Type Equip",
                  "HangConfig: MaxYear: below MinYear"}));
}

// Takes the schema and helpers of the fixture above and adds the name of a content folder as
// parameter.
class RealHomeTablesTest : public HomeQueriesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealHomeTablesTest, LoadWithoutErrors) {
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam()), Schema()));
    EXPECT_NE(ConfigDataMgr::GetHerbDataByCost(100), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetHerbConfig()->QualityDatas.size(), 5u);
    EXPECT_NE(ConfigDataMgr::GetRandElixirData(), nullptr);
    for (int lv = 0; lv < 12; ++lv) {
        EXPECT_NE(ConfigDataMgr::GetFurnaceDateByLv(lv), nullptr) << lv;
        EXPECT_NE(ConfigDataMgr::GetUpgradeMaterial(lv), nullptr) << lv;
        for (auto kind : {MaterialType::Pneuma, MaterialType::Inspiration})
            EXPECT_NE(ConfigDataMgr::GetMaterialByLv(lv, kind), nullptr) << lv;
        // MaterialId refers to the herb table when IsHerb is set and to the material table
        // otherwise, so the same number can mean two different rows.
        for (const auto& need : *ConfigDataMgr::GetUpgradeMaterial(lv)) {
            if (need.IsHerb)
                EXPECT_NE(ConfigDataMgr::GetHerbDataById(need.MaterialId), nullptr) << lv;
            else
                EXPECT_NE(ConfigDataMgr::GetMaterialById(need.MaterialId), nullptr) << lv;
        }
    }
    EXPECT_TRUE(ConfigDataMgr::JudgeIsQiLvLimit(ConfigDataMgr::GetQiLvConfig()->Datas.back().Id));
    EXPECT_FALSE(ConfigDataMgr::GetEarthElements().empty());
    // The rewards themselves are not looked at; a draw that throws, as one without quality rates
    // does, would fail the test.
    for (int i = 0; i < 50; ++i) ConfigDataMgr::GetRandHangRewardData();
    EXPECT_GE(ConfigDataMgr::GetRandHangRewardYear(), ConfigDataMgr::GetHangConfig()->MinYear);
}

// Runs the test once for each of the two content folders; a further set needs only its folder name
// added here.
INSTANTIATE_TEST_SUITE_P(Sets, RealHomeTablesTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
