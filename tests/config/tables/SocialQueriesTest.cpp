// The favour, talk and trade queries over small tables of their own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/SocialConfig.h"
#include "config/tables/SocialGraveConfig.h"
#include "config/tables/TransactionItemConfig.h"
#include "tests/config/tables/OfferingTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Enough that a row which can be drawn is practically sure to appear: with two equally likely
// rows, one stays unseen with a chance of 2^-300.
constexpr int kDraws = 300;
// Must equal the key that GetFavorNameByValue looks up, because the test both expects it in the
// result and installs a text under it.
constexpr const char* kNoFavorNameKey = "[ConfigDataMgr.Social.79c1186a9b1dcfb631b12197efcd6539]";

// Only the bands and phrases vary. The fixed rest serves the trade test: two Success entries so
// that the choice of the first shows, no Faild entry so that its lookup fails, and a reward
// without Rate so that the default shows.
std::string Social(const std::string& bands, const std::string& phrases = "") {
    return R"({"BaseItemList": [)" + phrases + R"(], "FavorabilityDatas": [)" + bands + R"(],
        "TransactionWords": [{"EndType": "Success", "Words": ["成交"]}, {"EndType": "Success", "Words": ["再来"]}],
        "ShuangXiuRewards": [{"RewardType": "Exp", "Value": 10}]})";
}

// Bands starting at 0, 100 and 500, in rising order.
constexpr const char* kAscending =
    R"({"Lv": 0, "MinValue": 0, "Name": "陌生"}, {"Lv": 1, "MinValue": 100, "Name": "熟识"},
       {"Lv": 2, "MinValue": 500, "Name": "知己"})";

using SocialQueriesTest = OfferingTableTest;

// The JSON rows of the bands, the favour looked up, and the Name of the band that must be found.
struct BandCase {
    const char* bands;
    float value;
    const char* expected;
};

class FavorBandTest : public OfferingTableTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(FavorBandTest, TheLastBandFromTheSecondOnThatTheValueReaches) {
    const BandCase& c = GetParam();
    Load(ConfigType::SocialConfig, Social(c.bands));
    auto* band = ConfigDataMgr::GetFavorDataByValue(c.value);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->Name, c.expected) << c.value;
    // The name query must choose the same band as the row query.
    EXPECT_EQ(ConfigDataMgr::GetFavorNameByValue(c.value), c.expected);
}

// With the rising bands, -50 lies below even the first MinValue and still gets the first band.
// 99.5 falls short of 100 and stays there, 100 itself is enough for the second, and 900 passes
// both 100 and 500, so the third wins.
INSTANTIATE_TEST_SUITE_P(
    Bands, FavorBandTest,
    ::testing::Values(BandCase{kAscending, -50, "陌生"}, BandCase{kAscending, 99.5f, "陌生"},
                      BandCase{kAscending, 100, "熟识"}, BandCase{kAscending, 900, "知己"},
                      // Not ascending: the later band that the value reaches wins.
                      BandCase{R"({"MinValue": 0, "Name": "甲"}, {"MinValue": 500, "Name": "乙"},
                                  {"MinValue": 100, "Name": "丙"})",
                               600, "丙"},
                      BandCase{R"({"MinValue": 0, "Name": "甲"}, {"MinValue": 500, "Name": "乙"},
                                  {"MinValue": 100, "Name": "丙"})",
                               50, "甲"},
                      // The first band's own MinValue is never compared.
                      BandCase{R"({"MinValue": 1000, "Name": "甲"}, {"MinValue": 2000, "Name": "乙"})", 0,
                               "甲"}));

TEST_F(SocialQueriesTest, NoBandsGiveNothingAndTheLocalizedFallbackName) {
    Load(ConfigType::SocialConfig, Social(""));
    EXPECT_EQ(ConfigDataMgr::GetFavorDataByValue(10), nullptr);
    // Without a localization component the text is the key itself behind "<NoKey>".
    EXPECT_EQ(ConfigDataMgr::GetFavorNameByValue(10), std::string("<NoKey>") + kNoFavorNameKey);
    // The same query now finds the key; the table is unchanged, so the name comes from the
    // localization and not from a row.
    InstallText(kNoFavorNameKey, "素不相识");
    EXPECT_EQ(ConfigDataMgr::GetFavorNameByValue(10), "素不相识");
}

TEST_F(SocialQueriesTest, PhrasesFitTheirFavourRangeWithBothEndsIncluded) {
    // Phrase 1 does not set NeedFavor and so fits any favour; phrase 2 fits only 10 to 20.
    Load(ConfigType::SocialConfig, Social(kAscending, R"({"Id": 1, "Note": "寒暄"},
        {"Id": 2, "NeedFavor": true, "MinValue": 10, "MaxValue": 20})"));
    // The ids start at 100 so that a result shows which of the two tables it came from.
    Load(ConfigType::SocialGraveConfig, R"({"BaseItemList": [
        {"Id": 100, "Words": [{"IsLeftRole": true, "Words": "安息"}]},
        {"Id": 101, "NeedFavor": true, "MinValue": 50, "MaxValue": 60}]})");
    auto drawn = [](float favor, bool isDead) {
        std::set<int> ids;
        for (int i = 0; i < kDraws; ++i) {
            auto row = ConfigDataMgr::GetSocialWordsByFavor(favor, isDead);
            // A draw without a row is kept as -1, so a single empty answer among the 300 makes the
            // comparison fail.
            ids.insert(row ? row->Id : -1);
        }
        return ids;
    };
    // 10 and 20 are the two ends of phrase 2 and both let it in; 20.5 is already outside.
    EXPECT_EQ(drawn(10, false), (std::set<int>{1, 2}));
    EXPECT_EQ(drawn(20, false), (std::set<int>{1, 2}));
    EXPECT_EQ(drawn(20.5f, false), (std::set<int>{1}));
    EXPECT_EQ(drawn(-1000, false), (std::set<int>{1}));
    // 15 would fit phrase 2, but for the dead only the grave table is read, where 101 starts at
    // 50.
    EXPECT_EQ(drawn(15, true), (std::set<int>{100}));
    EXPECT_EQ(drawn(55, true), (std::set<int>{100, 101}));
    EXPECT_EQ(ConfigDataMgr::GetSocialGraveConfig()->BaseItemList[0]->Words[0].Words, "安息");

    // Reload empties the whole store, so SocialConfig is gone as well; the query for the dead must
    // manage with the grave table alone. Favour 5 is above the only row's MaxValue of 1, which
    // leaves nothing to draw.
    Reload(ConfigType::SocialGraveConfig,
           R"({"BaseItemList": [{"Id": 9, "NeedFavor": true, "MaxValue": 1}]})");
    EXPECT_EQ(ConfigDataMgr::GetSocialWordsByFavor(5, true), nullptr);
}

TEST_F(SocialQueriesTest, TradeRemarksAndDualCultivationRewardsAreTheTablesOwnLists) {
    Load(ConfigType::SocialConfig, Social(kAscending));
    auto table = ConfigDataMgr::GetSocialConfig();
    // The first entry of a result holds its remarks.
    auto& words = ConfigDataMgr::GetTransactionWordsByReusltType(TransactionResultType::Success);
    // Comparing addresses shows that the query hands out the table's own list and not a copy. Of
    // the two Success entries the first is taken.
    EXPECT_EQ(&words, &table->TransactionWords[0].Words);
    EXPECT_EQ(words, std::vector<std::string>{"成交"});
    // A result type without an entry is an error, not an empty list.
    EXPECT_THROW(ConfigDataMgr::GetTransactionWordsByReusltType(TransactionResultType::Faild),
                 ConfigQueryError);
    EXPECT_EQ(&ConfigDataMgr::GetShuangXiuRewards(), &table->ShuangXiuRewards);
    // The row leaves out Rate, which then counts as 1.
    EXPECT_EQ(ConfigDataMgr::GetShuangXiuRewards()[0].Rate, 1);

    // With the store empty, the table getter answers null while the queries built on it throw.
    ConfigStore::Clear();
    EXPECT_EQ(ConfigDataMgr::GetSocialConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetShuangXiuRewards(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetFavorDataByValue(0), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSocialWordsByFavor(0, true), ConfigQueryError);
}

TEST_F(SocialQueriesTest, TradeGoodsComeFromTheRowAtThePositionByWeight) {
    // Before the table is loaded this query answers null, unlike the favour queries, which throw.
    EXPECT_EQ(ConfigDataMgr::GetRandomTransactionItemData(0), nullptr);
    // In the first row Herb has weight 0 and Equip leaves its weight out, which makes it 1, so
    // each draw must give Parts[1]. The second row has no parts at all.
    Load(ConfigType::TransactionItemConfig, R"({"BaseItemList": [
        {"Parts": [{"TransactionItemType": "Herb", "Rate": 0},
                   {"TransactionItemType": "Equip", "ItemQualities": [{"Quality": "Red"}]}]},
        {"Parts": []}]})");
    auto table = ConfigDataMgr::GetTransactionItemConfig();
    for (int i = 0; i < kDraws; ++i)
        EXPECT_EQ(ConfigDataMgr::GetRandomTransactionItemData(0), &table->BaseItemList[0]->Parts[1]);
    EXPECT_EQ(table->BaseItemList[0]->Parts[1].Rate, 1);
    EXPECT_EQ(table->BaseItemList[0]->Parts[1].ItemQualities[0].Rate, 1);
    // The argument is a position and not an Id: 1 is the row without parts, 2 is past the end and
    // -1 is before the start. All three throw.
    for (int id : {1, 2, -1})
        EXPECT_THROW(ConfigDataMgr::GetRandomTransactionItemData(id), ConfigQueryError) << id;
}

}  // namespace
}  // namespace config_tests
