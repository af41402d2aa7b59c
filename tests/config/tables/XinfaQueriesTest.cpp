// The art quality, learning, advance, template, tag and description queries over small tables.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/XinfaTemplateConfig.h"
#include "config/tables/XinfaUpgradeConfig.h"
#include "tests/config/tables/XinfaTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Enough draws for the tolerances used below. A share of 0.5 gives about 1000 hits with a standard
// deviation of about 22, and the allowed 0.05 is 100 hits, more than four deviations, so chance
// alone hardly ever fails a test.
constexpr int kDraws = 2000;

// Each test loads just the small tables it needs. The inherited `context` holds the flags that
// boost a learning draw, and the tests set and read them directly.
class XinfaQueriesTest : public XinfaTableTest {
protected:
    // Level 3 weighs White 50, Blue 30, Purple 15, Orange 5; level 4 has two entries; level 5 none.
    void LoadLearn(const std::string& bands = R"({"Name": "渺茫", "Rate": 0}, {"Name": "寻常", "Rate": 0.1},
                                                  {"Name": "可期", "Rate": 0.5})") {
        // Levels 6 to 9 serve the share query: 6 adds up to 1, 7 to 100, 8 only to 0.5, and 9
        // lists White twice. `bands` is spliced between the brackets of RateNameDatas, so it must
        // be a comma-separated list of objects without brackets.
        Load(ConfigType::LearnXFQuaConfig, R"({"BaseItemList": [
            {"Lv": 3, "RateDatas": [{"Quality": "White", "Rate": 50}, {"Quality": "Blue", "Rate": 30},
                                    {"Quality": "Purple", "Rate": 15}, {"Quality": "Orange", "Rate": 5}]},
            {"Lv": 4, "RateDatas": [{"Quality": "Blue", "Rate": 1}, {"Quality": "Red", "Rate": 1}]},
            {"Lv": 5, "RateDatas": []},
            {"Lv": 6, "RateDatas": [{"Quality": "White", "Rate": 0.5}, {"Quality": "Blue", "Rate": 0.3},
                                    {"Quality": "Purple", "Rate": 0.2}]},
            {"Lv": 7, "RateDatas": [{"Quality": "White", "Rate": 50}, {"Quality": "Blue", "Rate": 30},
                                    {"Quality": "Purple", "Rate": 20}]},
            {"Lv": 8, "RateDatas": [{"Quality": "White", "Rate": 0.2}, {"Quality": "Blue", "Rate": 0.3}]},
            {"Lv": 9, "RateDatas": [{"Quality": "White", "Rate": 2}, {"Quality": "Blue", "Rate": 1},
                                    {"Quality": "White", "Rate": 1}]}],
            "RateNameDatas": [)" + bands + "]}");
    }

    // Counts the qualities of kDraws draws at one level. A quality that was never drawn has no
    // entry, and reading it with the index operator gives 0.
    std::map<ItemQuality, int> LearnDraws(int lv, bool adFlag) {
        std::map<ItemQuality, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            // Set again before every draw, because a boosted draw clears the flag; set once, it
            // would boost only the first.
            context.isAdLearnXinfa = adFlag;
            ++counts[ConfigDataMgr::GetRandLearnXFQuaByLv(lv)];
        }
        return counts;
    }
};

TEST_F(XinfaQueriesTest, UnboostedLearningDrawFollowsTheWeights) {
    LoadLearn();
    auto counts = LearnDraws(3, false);
    // The weights of level 3 add up to 100, so weight 50 means 1000 of 2000 draws, give or take
    // 100.
    EXPECT_NEAR(counts[ItemQuality::White], kDraws * 0.50, kDraws * 0.05);
    EXPECT_NEAR(counts[ItemQuality::Blue], kDraws * 0.30, kDraws * 0.05);
    EXPECT_NEAR(counts[ItemQuality::Purple], kDraws * 0.15, kDraws * 0.04);
    EXPECT_NEAR(counts[ItemQuality::Orange], kDraws * 0.05, kDraws * 0.03);
}

TEST_F(XinfaQueriesTest, AdvertisementFlagTakesAwayTheFirstTwoEntriesAndIsCleared) {
    LoadLearn();
    // A single draw first, to see the flag cleared; LearnDraws sets it anew each time and would
    // hide that.
    context.isAdLearnXinfa = true;
    ConfigDataMgr::GetRandLearnXFQuaByLv(3);
    EXPECT_FALSE(context.isAdLearnXinfa);

    auto counts = LearnDraws(3, true);
    EXPECT_EQ(counts[ItemQuality::White] + counts[ItemQuality::Blue], 0);
    // Without White and Blue the weights 15 and 5 remain, so Purple takes 15 of 20, or 0.75, and
    // Orange 0.25.
    EXPECT_NEAR(counts[ItemQuality::Purple], kDraws * 0.75, kDraws * 0.05);
    EXPECT_NEAR(counts[ItemQuality::Orange], kDraws * 0.25, kDraws * 0.05);
}

TEST_F(XinfaQueriesTest, PendingCompensationBoostsTheDrawToo) {
    LoadLearn();
    // Set once for all draws, while the advertisement flag stays off. That no White or Blue turns
    // up in 2000 draws also shows that a draw does not use this flag up.
    context.isTrigerCompensation = true;
    auto counts = LearnDraws(3, false);
    EXPECT_EQ(counts[ItemQuality::White] + counts[ItemQuality::Blue], 0);
}

TEST_F(XinfaQueriesTest, BoostedDrawOverTwoEntriesGivesTheFirst) {
    LoadLearn();
    // Taking away the first two entries of level 4 would leave nothing to draw from. The draw then
    // gives the first entry, Blue, every time, although Red has the same weight.
    auto counts = LearnDraws(4, true);
    EXPECT_EQ(counts[ItemQuality::Blue], kDraws);
}

TEST_F(XinfaQueriesTest, LevelWithoutWeightsGivesWhiteAndKeepsTheFlag) {
    LoadLearn();
    // Level 5 has a row with no weights and level 42 has no row at all; both give White. The flag
    // survives, so the boost is kept for a draw that can use it.
    for (int lv : {5, 42}) {
        context.isAdLearnXinfa = true;
        EXPECT_EQ(ConfigDataMgr::GetRandLearnXFQuaByLv(lv), ItemQuality::White) << lv;
        EXPECT_TRUE(context.isAdLearnXinfa) << lv;
    }
}

TEST_F(XinfaQueriesTest, QualitySharesOfALevel) {
    LoadLearn();
    struct Case {
        int lv;
        std::map<ItemQuality, float> expected;
    };
    // Shares are the weights divided by their sum when that is above 1: level 7 gives 50 / 100 =
    // 0.5, and level 9 gives 2 / 4 for White and 1 / 4 for Blue. Level 8 adds up to 0.5 and keeps
    // its 0.2 and 0.3 as they are.
    for (const Case& c : {
             Case{6, {{ItemQuality::White, 0.5f}, {ItemQuality::Blue, 0.3f}, {ItemQuality::Purple, 0.2f}}},
             Case{7, {{ItemQuality::White, 0.5f}, {ItemQuality::Blue, 0.3f}, {ItemQuality::Purple, 0.2f}}},
             Case{8, {{ItemQuality::White, 0.2f}, {ItemQuality::Blue, 0.3f}}},
             // A quality listed twice keeps its first share; the divisor counts both.
             Case{9, {{ItemQuality::White, 0.5f}, {ItemQuality::Blue, 0.25f}}},
             Case{5, {}},
             Case{42, {}},
         }) {
        auto shares = ConfigDataMgr::GetQualityRateDicByLv(c.lv);
        // The size comes first because indexing below would add a missing quality with share 0;
        // equal sizes also rule out a quality nobody expected.
        ASSERT_EQ(shares.size(), c.expected.size()) << c.lv;
        for (const auto& [quality, share] : c.expected) EXPECT_FLOAT_EQ(shares[quality], share) << c.lv;
    }
}

TEST_F(XinfaQueriesTest, RateNameIsTheLastBandReached) {
    LoadLearn();
    // A band starts at its own Rate, inclusive: 0.05 is still in the band from 0, 0.1 already in
    // the next, and 0.9 stays in the last one, from 0.5.
    EXPECT_EQ(ConfigDataMgr::GetRateNameByValue(0.05f), "渺茫");
    EXPECT_EQ(ConfigDataMgr::GetRateNameByValue(0.1f), "寻常");
    EXPECT_EQ(ConfigDataMgr::GetRateNameByValue(0.5f), "可期");
    EXPECT_EQ(ConfigDataMgr::GetRateNameByValue(0.9f), "可期");
}

TEST_F(XinfaQueriesTest, RateNameBelowTheLowestBandIsEmpty) {
    // With 0.1 as the lowest band, 0.05 reaches none and gets an empty name rather than the
    // nearest one.
    LoadLearn(R"({"Name": "寻常", "Rate": 0.1})");
    EXPECT_EQ(ConfigDataMgr::GetRateNameByValue(0.05f), "");
}

TEST_F(XinfaQueriesTest, GeneralQualityDrawFollowsTheWeights) {
    // A weight of 0 is never drawn, even in first place. Orange has 3 of 4 parts, so about 1500 of
    // 2000 draws.
    Load(
        ConfigType::XinfaRateConfig,
        R"({"Datas": [{"Quality": "Blue", "Rate": 0}, {"Quality": "Orange", "Rate": 3}, {"Quality": "Red", "Rate": 1}]})");
    std::map<ItemQuality, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[ConfigDataMgr::GetRandXinfaQuality()];
    EXPECT_EQ(counts[ItemQuality::Blue], 0);
    EXPECT_NEAR(counts[ItemQuality::Orange], kDraws * 0.75, kDraws * 0.05);
}

TEST_F(XinfaQueriesTest, EmptyWeightTablesFailTheirDraws) {
    // With no rows there is nothing to draw and no first row to fall back on, so the lookup by id
    // throws as well.
    Load(ConfigType::XinfaRateConfig, R"({"Datas": []})");
    Load(ConfigType::XinfaTemplateConfig, R"({"Datas": []})");
    EXPECT_THROW(ConfigDataMgr::GetRandXinfaQuality(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandXinfaTemplateData(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetXinfaTemplateById(1), ConfigQueryError);
}

TEST_F(XinfaQueriesTest, UpgradeRowsByQualityAndTheHighestLevel) {
    Load(ConfigType::XinfaUpgradeConfig, R"({"BaseItemList": [
        {"Quality": "Blue", "BaseNeedMin": 10, "BaseNeedMax": 20, "UpgradeRateMin": 1.1, "UpgradeRateMax": 1.3}],
        "UpgradeMaxLv": 8})");
    auto row = ConfigDataMgr::GetXinfaUpgradeDataByQua(ItemQuality::Blue);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->UpgradeRateMax, 1.3f);
    EXPECT_EQ(ConfigDataMgr::GetXinfaUpgradeDataByQua(ItemQuality::Red), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetXinfaMaxUpgradeLv(), 8);
}

TEST_F(XinfaQueriesTest, HighestUpgradeLevelIsAtLeastOne) {
    // Zero and negative levels are both raised to 1, so callers can count on at least one level.
    for (int authored : {0, -3}) {
        Reload(ConfigType::XinfaUpgradeConfig, R"({"UpgradeMaxLv": )" + std::to_string(authored) + "}");
        EXPECT_EQ(ConfigDataMgr::GetXinfaMaxUpgradeLv(), 1) << authored;
    }
}

TEST_F(XinfaQueriesTest, UpgradeLookupWithoutTableOrRowsIsNothing) {
    // Asked before anything is loaded: a missing table gives null just as a missing row does, so
    // callers need only one test.
    EXPECT_EQ(ConfigDataMgr::GetXinfaUpgradeDataByQua(ItemQuality::White), nullptr);
    Load(ConfigType::XinfaUpgradeConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetXinfaUpgradeDataByQua(ItemQuality::White), nullptr);
}

TEST_F(XinfaQueriesTest, TemplatesByWeightAndById) {
    // Template 1 has weight 0, so every draw must give template 2. That one has no Rate and gets
    // the default of 1, checked below.
    Load(ConfigType::XinfaTemplateConfig, R"({"Datas": [
        {"Id": 1, "Name": "中正", "Rate": 0},
        {"Id": 2, "Name": "精深", "EntryAddRates": [{"Type": "Main", "Rate": 1.5}]}]})");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ConfigDataMgr::GetRandXinfaTemplateData()->Id, 2);
    auto* deep = ConfigDataMgr::GetXinfaTemplateById(2);
    EXPECT_FLOAT_EQ(deep->Rate, 1);
    ASSERT_EQ(deep->EntryAddRates.size(), 1u);
    EXPECT_EQ(deep->EntryAddRates[0].Type, EntryType::Main);
    // An unknown id gives the first row of the table, even though its weight keeps it out of the
    // draws.
    EXPECT_EQ(ConfigDataMgr::GetXinfaTemplateById(99)->Id, 1);
}

TEST_F(XinfaQueriesTest, TagsByIndexAndByCount) {
    Load(ConfigType::TagConfig, R"({"Tags": ["攻伐", "护体", "长生"]})");
    EXPECT_EQ(ConfigDataMgr::GetTagByIndex(0), "攻伐");
    EXPECT_EQ(ConfigDataMgr::GetTagByIndex(2), "长生");
    // The index just past the end and a negative one both give an empty tag.
    EXPECT_EQ(ConfigDataMgr::GetTagByIndex(3), "");
    EXPECT_EQ(ConfigDataMgr::GetTagByIndex(-1), "");

    // Tags are drawn without repeats. Asking for 9 of 3 gives all three, compared as a set because
    // their order is not fixed.
    auto two = ConfigDataMgr::GetRandTagsByCount(2);
    EXPECT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    auto all = ConfigDataMgr::GetRandTagsByCount(9);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), (std::set<std::string>{"攻伐", "护体", "长生"}));
    EXPECT_TRUE(ConfigDataMgr::GetRandTagsByCount(0).empty());
}

TEST_F(XinfaQueriesTest, DescriptionByQuality) {
    // Two rows for Purple: the first one wins. A quality without a row gives an empty text.
    Load(
        ConfigType::XinfaDescConfig,
        R"({"DescData": [{"Quality": "Purple", "Desc": "名门秘传"}, {"Quality": "Purple", "Desc": "另一"}]})");
    EXPECT_EQ(ConfigDataMgr::GetXinfaDescByQuality(ItemQuality::Purple), "名门秘传");
    EXPECT_EQ(ConfigDataMgr::GetXinfaDescByQuality(ItemQuality::White), "");
}

}  // namespace
}  // namespace config_tests
