// The checks of the shop and fishing tables, and the game's own rows of them in both text sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/AuctionConfig.h"
#include "config/tables/AuctionPara.h"
#include "config/tables/FishConfig.h"
#include "config/tables/FishShopConfig.h"
#include "config/tables/FishToolConfig.h"
#include "config/tables/LakePearlToolData.h"
#include "config/tables/ShopConfig.h"
#include "config/tables/ShopEnums.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/ShopTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Runs the table checks against small broken JSON tables, then loads the game's own content sets
// and probes them through the queries. A CheckCase names a table, gives its JSON and lists the
// problems that must come back; the parameterized test feeds both to ProblemsOf and compares the
// whole list. The second half takes a set name as its parameter, loads that folder once per test
// and asks for the values that would expose a missing or half-filled row.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

class ShopTableCheckTest : public ShopTableTest, public ::testing::WithParamInterface<CheckCase> {};

// The vectors are compared whole, so wording, order and number of problems all count: an extra
// problem fails a case just as a missing one does. The what text only shows up when the comparison
// fails.
TEST_P(ShopTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// One row for each fish quality, spliced into the duplicate-id case so that the shared Id is the
// only problem reported there.
const char* const kAllBands = R"([{"Quality": "Normal"}, {"Quality": "Good"}, {"Quality": "Halvoran"},
                                  {"Quality": "Amazing"}])";

// Problems about a list as a whole are expected before those about its rows. In the first case the
// age steps are 1, 0, 100, 100: the 0 is reported only as not above 0, although it is also below
// the 1 before it, and the last 100 is reported because equal steps do not count as rising. A new
// check on one of these tables can add lines to existing cases, so their expected lists must grow
// with it.
INSTANTIATE_TEST_SUITE_P(
    Tables, ShopTableCheckTest,
    ::testing::Values(
        CheckCase{"a shop grade is missing and the age steps are out of order",
                  ConfigType::ShopConfig,
                  R"({"Datas": [{"ShopItemQuality": "First"}, {"ShopItemQuality": "Third"}],
                      "ItemCostWithYears": [{"Years": 1}, {"Years": 0}, {"Years": 100}, {"Years": 100}]})",
                  {"ShopConfig: Datas: no goods of ShopItemQuality Second",
                   "ShopConfig: ItemCostWithYears[1].Years: must be above 0",
                   "ShopConfig: ItemCostWithYears[3].Years: not above the Years of the step before"}},
        CheckCase{"an auction without kinds, a kind without qualities and an empty band",
                  ConfigType::AuctionConfig,
                  R"({"MinCount": 4, "MaxCount": 2, "BaseItemList": [{"Min": 10, "Max": 10}],
                      "AuctionItems": []})",
                  {"AuctionConfig: MaxCount: the count range [MinCount, MaxCount) is not a range of counts",
                   "AuctionConfig: AuctionItems: no kinds of auction item",
                   "AuctionConfig: BaseItemList[0].Max: not above Min"}},
        CheckCase{
            "a kind of auction item has no qualities",
            ConfigType::AuctionConfig,
            R"({"MinCount": 1, "MaxCount": 3, "AuctionItems": [{"Type": "Herb", "ItemQualities": []}]})",
            {"AuctionConfig: AuctionItems[0].ItemQualities: no qualities to draw"}},
        CheckCase{
            "no fish, a band missing",
            ConfigType::FishConfig,
            R"({"BaseItemList": [], "QuaDatas": [{"Quality": "Normal"}, {"Quality": "Good"},
                                                       {"Quality": "Amazing"}]})",
            {"FishConfig: BaseItemList: no fish", "FishConfig: QuaDatas: no band of FishQuality Halvoran"}},
        CheckCase{
            "two fish share an id",
            ConfigType::FishConfig,
            std::string(R"({"BaseItemList": [{"Id": 4, "Quality": "Good"}, {"Id": 4, "Quality": "Normal"}],
                      "QuaDatas": )") +
                kAllBands + "}",
            {"FishConfig: BaseItemList[1].Id: 4 is already the Id of BaseItemList[0]"}},
        CheckCase{
            "a tool without a ladder, a ladder without level 0, a plain level in the lake pearl",
            ConfigType::FishToolConfig,
            R"({"BaseItemList": [
                      {"ToolType": "LakePearl", "ToolDatas": [{"$type": "LakePearlToolData", "Lv": 0},
                                                              {"$type": "FishToolData", "Lv": 1}]},
                      {"ToolType": "Pole", "ToolDatas": [{"$type": "FishToolData", "Lv": 1}]}]})",
            {"FishToolConfig: BaseItemList: the ladder of FishToolType Pole has no Lv 0",
             "FishToolConfig: BaseItemList: no ladder of FishToolType Line",
             "FishToolConfig: BaseItemList[0].ToolDatas[1]: a lake-pearl level must be a LakePearlToolData"}},
        CheckCase{
            "a fish quality without a price and a band upside down",
            ConfigType::FishShopConfig,
            R"({"FishPriceData": [{"Quality": "Normal", "MaxPrice": 5, "MinPrice": 9}, {"Quality": "Good"},
                                        {"Quality": "Halvoran"}]})",
            {"FishShopConfig: FishPriceData: no price of FishQuality Amazing",
             "FishShopConfig: FishPriceData[0].MaxPrice: below MinPrice"}}));

// The sets as the game loads them, with every table of the game's schema that has its file.
class RealShopTablesTest : public ShopTableTest, public ::testing::WithParamInterface<const char*> {};

// A failed load is only an EXPECT, so the probes still run and show which table suffers. The null
// checks are ASSERTs because queries on an absent table throw and null results would be
// dereferenced further down.
TEST_P(RealShopTablesTest, LoadWithoutErrorsAndHoldWhatTheGameReliesOn) {
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));

    ASSERT_NE(ConfigDataMgr::GetShopConfig(), nullptr);
    // The enum is walked by integer up to Third, so a grade added after Third is not covered until
    // this bound moves. The count query gives 0 for a missing offer, hence the demand for more
    // than 0.
    for (int q = 0; q <= static_cast<int>(ShopItemQuality::Third); ++q)
        for (ItemType type : {ItemType::Xinfa, ItemType::Equip, ItemType::Box})
            EXPECT_GT(ConfigDataMgr::GetShopItemCountByType(type, static_cast<ShopItemQuality>(q)), 0) << q;
    // A level without a row yields credit 0 and rate 20, so it is the credit line that catches a
    // missing level; the rate line alone would pass on the fallback.
    for (int lv = 0; lv <= 2; ++lv) {
        EXPECT_GT(ConfigDataMgr::GetUpgradeCreditByLv(lv), 0) << lv;
        EXPECT_LT(ConfigDataMgr::GetServiceRateByLv(lv), 100) << lv;
    }
    // A missing row costs 0 and a row left at its defaults costs 1, so a result above 1 proves
    // that the price was really filled in.
    for (int q = 0; q <= static_cast<int>(ItemQuality::Red); ++q) {
        EXPECT_GT(ConfigDataMgr::GetEquipCostByQuality(static_cast<ItemQuality>(q), false), 1) << q;
        EXPECT_GT(ConfigDataMgr::GetEquipCostByQuality(static_cast<ItemQuality>(q), true), 1) << q;
    }
    EXPECT_GT(ConfigDataMgr::GetItemCostByYears(500, false), ConfigDataMgr::GetItemCostByYears(50, false));

    auto auction = ConfigDataMgr::GetAuctionConfig();
    ASSERT_NE(auction, nullptr);
    EXPECT_GE(ConfigDataMgr::GetRandCountAuction().size(), 1u);
    // A price that no band holds gives an increment of 0, so a huge price with a positive result
    // shows that some band is open at the top.
    EXPECT_GT(ConfigDataMgr::GetAuctionValueByCost(1e12), 0) << "the last band has no upper end";
    EXPECT_FALSE(ConfigDataMgr::GetRandShopSpEventGuid(true).empty());
    EXPECT_FALSE(ConfigDataMgr::GetRandShopSpEventGuid(false).empty());

    EXPECT_FALSE(ConfigDataMgr::GetFishShopItemDatas(ItemType::Equip).empty());
    EXPECT_FALSE(ConfigDataMgr::GetFishShopItemDatas(ItemType::Box).empty());

    // The price query answers 1 for a quality without a band, so a value above 1 shows the band
    // exists.
    for (int q = 0; q <= static_cast<int>(FishQuality::Amazing); ++q) {
        auto fish = ConfigDataMgr::GetRandFishDataByQua(static_cast<FishQuality>(q));
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->Quality, static_cast<FishQuality>(q)) << "every band has fish of its own";
        EXPECT_GT(ConfigDataMgr::GetRandFishValueByQuality(static_cast<FishQuality>(q)), 1) << q;
    }
    auto pearl = ConfigDataMgr::GetFishToolData(FishToolType::LakePearl, 0);
    ASSERT_NE(pearl, nullptr);
    // The cast tests the runtime type of the level: a plain tool level at Lv 0 would pass the null
    // check above but fail here.
    EXPECT_NE(dynamic_cast<LakePearlToolData*>(pearl.get()), nullptr);
    EXPECT_NE(ConfigDataMgr::GetFishToolData(FishToolType::Pole, 0), nullptr);
    EXPECT_NE(ConfigDataMgr::GetFishToolData(FishToolType::Line, 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sets, RealShopTablesTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
