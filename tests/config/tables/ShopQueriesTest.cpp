// The shop, credit, auction and fish-shop queries over small tables of their own. The shop's second
// grade sells two herb offers and a box; the first grade only gongfa.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/ShopItemPart.h"
#include "config/tables/AuctionConfig.h"
#include "config/tables/AuctionPara.h"
#include "config/tables/FishShopConfig.h"
#include "config/tables/ShopConfig.h"
#include "config/tables/ShopEnums.h"
#include "engine/core/Log.h"
#include "tests/config/tables/ShopTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Loads small JSON tables and pins what the shop, auction and fish-shop queries of ConfigDataMgr
// return, including their fallbacks and exceptions. Three fixtures load one table each in SetUp,
// while the tests written directly on ShopTableTest start without a table and load what they need.
// The tables hold duplicate rows on purpose, with values that would show up if a query read past
// the first match. Random queries are repeated, kDraws times where a distribution is judged, and
// the bounds there are wide enough that chance failures are negligible; lowering the count narrows
// that margin.
constexpr int kDraws = 400;

// Each oddity here serves a test: grade Second appears twice, Lv 1 appears twice with a second row
// of 1 and 1, Red has a row without costs, White has no row, and grade Third is absent. Filling
// such a gap or removing a duplicate leaves the tests passing less than they claim or breaks the
// fallback cases.
constexpr const char* kShop = R"({
    "Datas": [
        {"ShopItemQuality": "First", "Parts": [{"ShopItemType": "Gongfa", "Count": 7}]},
        {"ShopItemQuality": "Second", "Parts": [
            {"ShopItemType": "Herb", "Count": 3}, {"ShopItemType": "Box"}, {"ShopItemType": "Herb", "Count": 9}]},
        {"ShopItemQuality": "Second", "Parts": [{"ShopItemType": "Equip", "Count": 4}]}],
    "CreditDatas": [{"Lv": 0, "CreditNeed": 1000, "ServiceRate": 18}, {"Lv": 1, "CreditNeed": 5000, "ServiceRate": 12},
                    {"Lv": 1, "CreditNeed": 1, "ServiceRate": 1}],
    "EquipCost": [{"Quality": "Blue", "Cost": 400, "CostContribution": 40, "CostFishCoin": 150},
                  {"Quality": "Red"}],
    "ItemCostWithYears": [{"Years": 1, "Value": 10, "CostContribution": 1},
                          {"Years": 100, "Value": 500, "CostContribution": 50},
                          {"Years": 1000, "Value": 20000, "CostContribution": 2000}]})";

class ShopQueriesTest : public ShopTableTest {
protected:
    // The base SetUp runs first, and the table is loaded on top of the state it prepares.
    void SetUp() override {
        ShopTableTest::SetUp();
        Load(ConfigType::ShopConfig, kShop);
    }
};

TEST_F(ShopQueriesTest, OfferIsTheFirstPartOfTheTypeInTheFirstEntryOfTheGrade) {
    Halvoran::Config::ShopItemPart* herb =
        ConfigDataMgr::GetShopItemByType(ItemType::Herb, ShopItemQuality::Second);
    ASSERT_NE(herb, nullptr);
    EXPECT_EQ(herb->Count, 3);
    // Compares addresses, not contents: the query hands out a pointer into the loaded table, so
    // the caller does not own it and must not keep it beyond the table's life.
    EXPECT_EQ(herb, &ConfigDataMgr::GetShopConfig()->Datas[1].Parts[0]) << "the table's own part";
    EXPECT_EQ(ConfigDataMgr::GetShopItemCountByType(ItemType::Herb, ShopItemQuality::Second), 3);
    EXPECT_EQ(ConfigDataMgr::GetShopItemCountByType(ItemType::Box, ShopItemQuality::Second), 1)
        << "the default count";
    EXPECT_EQ(ConfigDataMgr::GetShopItemCountByType(ItemType::Gongfa, ShopItemQuality::First), 7);
}

// The line is built from a template in which {0} takes the grade's name and {1} the type's name,
// then wrapped in a red color tag. With the names installed here, Second and Equip give 中等商店没有法宝.
TEST_F(ShopQueriesTest, MissingOfferWritesOneRedLineWhileTheCountIsSilent) {
    InstallText("[ConfigDataMgr.Shop.b67110cf16a15bc69b3a1f6fe02e39c7]", "{0}商店没有{1}");
    auto* loc = Corvane::Framework::Runtime::CoreMain::Loc;
    loc->AddRawString("[ItemEnum.GetName.26194e2154cb97aef64357735e3f5153]", "中等");
    loc->AddRawString("[ItemEnum.GetName.f61580b4cd3f60474a4c743e2dbe8d70]", "法宝");
    loc->AddRawString("[ItemEnum.GetName.f92ebb7fc58344812ef2039f4a6f6287]", "下等");
    engine::LogCapture log;
    // The equipment stands only in the grade's second entry, which is never read.
    EXPECT_EQ(ConfigDataMgr::GetShopItemByType(ItemType::Equip, ShopItemQuality::Second), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#FF0000>中等商店没有法宝</color>"))
        << log.Dump();
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
    // Captured lines pile up, so each block clears them before counting its own; otherwise the
    // count of one would fail in the second block.
    log.Clear();
    // A grade the table lacks, and a type without a display name.
    EXPECT_EQ(ConfigDataMgr::GetShopItemByType(ItemType::Fish, ShopItemQuality::Third), nullptr);
    // Fish has no name installed, so {1} is filled with nothing and the sentence ends after 没有;
    // the query still writes its line and returns null.
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#FF0000>下等商店没有</color>")) << log.Dump();
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
    log.Clear();
    // The count query turns both kinds of missing offer, a type absent from the first entry and a
    // grade absent from the table, into 0 without a log line.
    EXPECT_EQ(ConfigDataMgr::GetShopItemCountByType(ItemType::Equip, ShopItemQuality::Second), 0);
    EXPECT_EQ(ConfigDataMgr::GetShopItemCountByType(ItemType::Herb, ShopItemQuality::Third), 0);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

// Lv 1 must read 5000 and 12 from its first row, not 1 and 1 from the repeat. Lv 2 has no row, and
// the fallbacks differ: credit needed is 0, but the service rate is 20.
TEST_F(ShopQueriesTest, CreditLevelsReadTheFirstRowAndFallBackForMissingLevels) {
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetUpgradeCreditByLv(0), 1000);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetServiceRateByLv(0), 18);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetUpgradeCreditByLv(1), 5000);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetServiceRateByLv(1), 12);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetUpgradeCreditByLv(2), 0);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetServiceRateByLv(2), 20);
}

TEST_F(ShopQueriesTest, EquipmentPricesByQualityAndCurrency) {
    struct Case {
        ItemQuality qua;
        float money, contribution, fishCoin;
    };
    // A row without costs and a missing row are different cases. Red has a row, so each currency
    // falls to its default of 1; White has none, so money and contribution are 0 while the
    // fish-coin price is 1000.
    const std::vector<Case> cases = {
        {ItemQuality::Blue, 400, 40, 150},
        {ItemQuality::Red, 1, 1, 1},       // a row left at its defaults
        {ItemQuality::White, 0, 0, 1000},  // no row
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ConfigDataMgr::GetEquipCostByQuality(c.qua, false), c.money)
            << static_cast<int>(c.qua);
        EXPECT_FLOAT_EQ(ConfigDataMgr::GetEquipCostByQuality(c.qua, true), c.contribution)
            << static_cast<int>(c.qua);
        EXPECT_FLOAT_EQ(ConfigDataMgr::GetFishShopEquipCost(c.qua), c.fishCoin) << static_cast<int>(c.qua);
    }
}

// Each step whose Years does not exceed the age adds its value once per started period, and an age
// below 1 counts as 1. For 250 years the step of 1 gives 250 periods of 10 and the step of 100
// gives 2.5, rounded up to 3, of 500: 2500 + 1500 = 4000, with the step of 1000 not reached. At
// 99.5 the periods round up to 100, yet the step of 100 still does not apply, because the age
// itself is compared with it unrounded. The isCon flag swaps Value for CostContribution and
// changes nothing else.
TEST_F(ShopQueriesTest, AgedGoodsAddEveryStepUpToTheAgePerStartedPeriod) {
    struct Case {
        float years;
        bool isCon;
        float cost;
    };
    const std::vector<Case> cases = {
        {250, false, 250 * 10 + 3 * 500},
        {0.5f, false, 10},  // taken as one year
        {-3, false, 10},
        {1, false, 10},
        {99.5f, false, 100 * 10},
        {100, false, 100 * 10 + 500},
        {1000, false, 10000 + 5000 + 20000},
        {250, true, 250 * 1 + 3 * 50},
        {1000, true, 1000 + 500 + 2000},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ConfigDataMgr::GetItemCostByYears(c.years, c.isCon), c.cost)
            << c.years << " " << c.isCon;
}

TEST_F(ShopTableTest, AgedGoodsStopAtTheFirstStepAboveTheAge) {
    // The later, smaller step is never reached.
    Load(ConfigType::ShopConfig,
         R"({"ItemCostWithYears": [{"Years": 1, "Value": 10}, {"Years": 100, "Value": 500},
                                                            {"Years": 50, "Value": 7}]})");
    // At 60 the walk ends at the step of 100, so the step of 50 adds nothing although 60 is above
    // it: 60 * 10 = 600.
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetItemCostByYears(60, false), 600);
    // At 200 no step stops the walk, so the out-of-order step counts too: 200 / 50 = 4 periods of
    // 7 on top of 2000 and 1000.
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetItemCostByYears(200, false), 2000 + 1000 + 4 * 7);
}

// A step with Years 0 has no period to divide the age by, so it is passed over without ending the
// walk. For 5 years only the step of 2 counts: 2.5 periods round up to 3, times 5 is 15.
TEST_F(ShopTableTest, AgedGoodsCostNothingWithoutStepsAndSkipStepsWithoutAPeriod) {
    Load(ConfigType::ShopConfig, R"({"ItemCostWithYears": []})");
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetItemCostByYears(500, false), 0);
    Reload(ConfigType::ShopConfig,
           R"({"ItemCostWithYears": [{"Years": 0, "Value": 10}, {"Years": 2, "Value": 5}]})");
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetItemCostByYears(5, false), 15);
}

// Two contracts for an absent table: the getters of the table itself return null, while the
// queries that compute from it throw ConfigQueryError. Callers can therefore probe with the getter
// first.
TEST_F(ShopTableTest, QueriesWithoutTheirTableFail) {
    EXPECT_EQ(ConfigDataMgr::GetShopConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetShopItemCountByType(ItemType::Herb, ShopItemQuality::First),
                 ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetItemCostByYears(5, false), ConfigQueryError);
    EXPECT_EQ(ConfigDataMgr::GetAuctionConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandCountAuction(), ConfigQueryError);
    EXPECT_EQ(ConfigDataMgr::GetFishShopConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandFishValueByQuality(FishQuality::Good), ConfigQueryError);
}

// The third band would hold any price from 0 up, so an increment of 7 in a result means the
// first-match order was lost. Herb and blue equipment have weight 0, and the elixir qualities
// leave Rate out to use its default.
constexpr const char* kAuction = R"({
    "BaseItemList": [{"Min": 0, "Max": 5000, "AddValue": 100}, {"Min": 5000, "HasMaxLimit": false, "AddValue": 1000},
                     {"Min": 0, "HasMaxLimit": false, "AddValue": 7}],
    "MinCount": 3, "MaxCount": 6,
    "AuctionItems": [
        {"Type": "Equip", "Rate": 3, "ItemQualities": [{"Quality": "Blue", "Rate": 0}, {"Quality": "Red", "Rate": 1}]},
        {"Type": "Herb", "Rate": 0, "ItemQualities": [{"Quality": "White"}]},
        {"Type": "Elixir", "Rate": 1, "ItemQualities": [{"Quality": "Purple"}, {"Quality": "Orange"}]}],
    "AuctionHighValueSpEventGuid": ["high-a", "high-b"],
    "AuctionNormalSpEventGuid": []})";

class AuctionQueriesTest : public ShopTableTest {
protected:
    void SetUp() override {
        ShopTableTest::SetUp();
        Load(ConfigType::AuctionConfig, kAuction);
    }
};

// Bands include Min and exclude Max: 4999.5 still adds 100, while 5000 falls into the second band
// and adds 1000. That band has no upper limit, so 1e9 stays in it. A price of -1 is in no band and
// adds 0.
TEST_F(AuctionQueriesTest, BidIncrementIsThatOfTheFirstBandHoldingThePrice) {
    const std::vector<std::pair<double, double>> cases = {
        {0, 100}, {4999.5, 100}, {5000, 1000}, {1e9, 1000}, {-1, 0}};
    for (const auto& [cost, add] : cases)
        EXPECT_DOUBLE_EQ(ConfigDataMgr::GetAuctionValueByCost(cost), add) << cost;
}

// MaxCount is exclusive, so the range 3 to 6 yields 3, 4 or 5 items. Comparing the whole set
// checks both that each count occurs and that 6 does not.
TEST_F(AuctionQueriesTest, AuctionOffersThreeToFiveItemsOfWeightedKindsAndQualities) {
    std::set<size_t> counts;
    std::map<std::pair<ItemType, ItemQuality>, int> seen;
    int total = 0;
    for (int i = 0; i < kDraws; ++i) {
        std::vector<Halvoran::Config::AuctionPara> items = ConfigDataMgr::GetRandCountAuction();
        counts.insert(items.size());
        for (const auto& item : items) {
            ++seen[{item.Type(), item.Quality()}];
            ++total;
        }
    }
    EXPECT_EQ(counts, (std::set<size_t>{3, 4, 5}));
    // Weight 0 is never drawn: no herbs, no blue equipment.
    std::set<std::pair<ItemType, ItemQuality>> kinds;
    for (const auto& [k, n] : seen) kinds.insert(k);
    EXPECT_EQ(kinds, (std::set<std::pair<ItemType, ItemQuality>>{{ItemType::Equip, ItemQuality::Red},
                                                                 {ItemType::Elixir, ItemQuality::Purple},
                                                                 {ItemType::Elixir, ItemQuality::Orange}}));
    // Equip weighs 3 against 1 for Elixir, so about 75% of the items should be equipment. The 400
    // auctions give some 1600 items, where the share strays by about one percentage point, far
    // inside the 60% to 90% allowed.
    const int equip = seen[{ItemType::Equip, ItemQuality::Red}];
    EXPECT_GT(equip, total * 6 / 10);
    EXPECT_LT(equip, total * 9 / 10);
}

// With 2 and 2 the half-open range is empty, and the lower end is used instead of failing. With 0
// and 1 the only count is 0.
TEST_F(ShopTableTest, AuctionCountWithEqualEndsIsTheLowerEndAndZeroGivesNoItems) {
    Load(ConfigType::AuctionConfig, R"({"MinCount": 2, "MaxCount": 2,
        "AuctionItems": [{"Type": "Equip", "Rate": 1, "ItemQualities": [{"Quality": "Blue"}]}]})");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ConfigDataMgr::GetRandCountAuction().size(), 2u);
    // Drops the first auction table so that the next Load starts from an empty store.
    ConfigStore::Clear();
    // Nothing is drawn, so the empty kind list does not matter.
    Load(ConfigType::AuctionConfig, R"({"MinCount": 0, "MaxCount": 1, "AuctionItems": []})");
    EXPECT_TRUE(ConfigDataMgr::GetRandCountAuction().empty());
}

// The range 1 to 2 always asks for exactly one item, so a draw cannot be avoided. The first table
// fails at choosing a kind, the second gets past the kind and fails at its empty list of
// qualities.
TEST_F(ShopTableTest, AuctionDrawFromAnEmptyListFails) {
    Load(ConfigType::AuctionConfig, R"({"MinCount": 1, "MaxCount": 2, "AuctionItems": []})");
    EXPECT_THROW(ConfigDataMgr::GetRandCountAuction(), ConfigQueryError);
    Reload(
        ConfigType::AuctionConfig,
        R"({"MinCount": 1, "MaxCount": 2, "AuctionItems": [{"Type": "Equip", "Rate": 1, "ItemQualities": []}]})");
    EXPECT_THROW(ConfigDataMgr::GetRandCountAuction(), ConfigQueryError);
}

TEST_F(AuctionQueriesTest, SpecialEventIsAUniformPickOfItsListAndEmptyWithoutOne) {
    std::set<std::string> high;
    // With two entries and a uniform pick, the chance that 100 draws miss one of them is about 2
    // in 2^100. The set shows that both can be drawn; it does not measure how evenly.
    for (int i = 0; i < 100; ++i) high.insert(ConfigDataMgr::GetRandShopSpEventGuid(true));
    EXPECT_EQ(high, (std::set<std::string>{"high-a", "high-b"}));
    EXPECT_EQ(ConfigDataMgr::GetRandShopSpEventGuid(false), "");
}

// Equip is offered twice, at 5 and 9, to show table order. The second band of Good is fixed at 1,
// far outside 30 to 60, so a draw from it would be noticed, and Amazing has equal ends to cover a
// band of zero width.
constexpr const char* kFishShop = R"({
    "Parts": [{"ShopItemType": "Equip", "Cost": 5, "EquipTags": ["Trophy"]}, {"ShopItemType": "Box", "Count": 2,
               "BoxLvs": [{"BoxLv": "High", "Rate": 2, "Cost": 800}]},
              {"ShopItemType": "Equip", "Cost": 9}],
    "FishPriceData": [{"Quality": "Good", "MaxPrice": 60, "MinPrice": 30}, {"Quality": "Amazing", "MaxPrice": 400,
                       "MinPrice": 400}, {"Quality": "Good", "MaxPrice": 1, "MinPrice": 1}]})";

class FishShopQueriesTest : public ShopTableTest {
protected:
    // As in the other fixtures, the base SetUp must come before the table is loaded.
    void SetUp() override {
        ShopTableTest::SetUp();
        Load(ConfigType::FishShopConfig, kFishShop);
    }
};

TEST_F(FishShopQueriesTest, GoodsOfATypeInTableOrder) {
    Halvoran::Config::FishShopItemData* equip = ConfigDataMgr::GetFishShopItemData(ItemType::Equip);
    ASSERT_NE(equip, nullptr);
    EXPECT_FLOAT_EQ(equip->Cost, 5);
    EXPECT_EQ(equip->Count, 1) << "the default count";
    auto all = ConfigDataMgr::GetFishShopItemDatas(ItemType::Equip);
    ASSERT_EQ(all.size(), 2u);
    // Both queries point at the same element: the single lookup returns the first entry that the
    // list query yields. For a type without goods the single lookup gives null and the list is
    // empty.
    EXPECT_EQ(all[0], equip);
    EXPECT_FLOAT_EQ(all[1]->Cost, 9);
    auto* box = ConfigDataMgr::GetFishShopItemData(ItemType::Box);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->BoxLvs.size(), 1u);
    EXPECT_FLOAT_EQ(box->BoxLvs[0].Cost, 800);
    EXPECT_EQ(box->BoxLvs[0].BoxLv, RewardBoxLv::High);
    EXPECT_EQ(ConfigDataMgr::GetFishShopItemData(ItemType::Herb), nullptr);
    EXPECT_TRUE(ConfigDataMgr::GetFishShopItemDatas(ItemType::Herb).empty());
}

// The bounds start beyond any possible price, so the first draw replaces both. A single draw from
// the repeated Good band would pull low down to 1 and fail the check against 30.
TEST_F(FishShopQueriesTest, FishPriceIsDrawnInTheFirstBandOfItsQuality) {
    float low = 1e9f, high = -1;
    for (int i = 0; i < kDraws; ++i) {
        float price = ConfigDataMgr::GetRandFishValueByQuality(FishQuality::Good);
        low = std::min(low, price);
        high = std::max(high, price);
    }
    EXPECT_GE(low, 30);
    EXPECT_LE(high, 60);
    // If draws are spread evenly over 30 to 60, a sixth of them fall below 35, and the chance that
    // none of 400 does is (5/6)^400, practically zero. The same holds for the upper end above 55.
    EXPECT_LT(low, 35) << "the draw spans the band";
    EXPECT_GT(high, 55);
    // Equal ends leave a single possible price, so one draw is enough. A quality without a band
    // gets a price of 1 instead of an exception, unlike a missing table.
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetRandFishValueByQuality(FishQuality::Amazing), 400);
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetRandFishValueByQuality(FishQuality::Normal), 1) << "no band";
}

}  // namespace
}  // namespace config_tests
