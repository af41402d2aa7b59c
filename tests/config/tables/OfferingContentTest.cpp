// The checks of the offering, fairyland, cornucopia, social and trade tables, and the game's own rows of
// them in both text sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/SacrificeConfig.h"
#include "config/tables/SocialConfig.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/OfferingTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Hands small JSON tables to the table checks and compares the complete list of problems, then
// loads both content sets and runs the queries over them. Each CheckCase is one test run: its json
// goes through the fixture's ProblemsOf, and the result must equal expected. The second half loads
// a whole folder and asks the static ConfigDataMgr queries, with the fixture's player supplying
// the highest level. Its draws are random, so they are repeated until the kinds looked for can be
// counted on to turn up.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    // The messages in the order the check yields them, compared word for word; an empty list means
    // that the table must pass.
    std::vector<std::string> expected;
};

class OfferingTableCheckTest : public OfferingTableTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(OfferingTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// A bare member without the outer braces, so a case has to wrap it itself. The spelling Faild is
// shared with the enum and the expected message and has to stay the same in all of them.
constexpr const char* kWords =
    R"("TransactionWords": [{"EndType": "Success", "Words": ["成交"]}, {"EndType": "Faild", "Words": ["罢了"]}])";

// The first two cases differ just in the Rate of Nothing: left out it counts as a weight, at 0 it
// does not. Good is demanded even at Rate 0, because a blessed offering draws it without looking
// at the weights. In the cornucopia case treasure 1 covers Five up to Two, while treasure 2 runs
// from One down to Four and so covers no grade, which leaves One bare and gives two messages. The
// second grave row has its range upside down as well, but without NeedFavor the range is not
// checked.
INSTANTIATE_TEST_SUITE_P(
    Tables, OfferingTableCheckTest,
    ::testing::Values(
        CheckCase{"Nothing weighed without outcomes would toast an empty text",
                  ConfigType::SacrificeConfig,
                  R"({"BaseItemList": [{"Id": 1, "RewardType": "Good"}],
                      "TempleRewardRate": [{"Type": "Good"}, {"Type": "Nothing"}]})",
                  {"SacrificeConfig: BaseItemList: no outcome of RewardType Nothing"}},
        CheckCase{"Nothing weighed at 0 needs no outcome",
                  ConfigType::SacrificeConfig,
                  R"({"BaseItemList": [{"Id": 1, "RewardType": "Good"}],
                      "TempleRewardRate": [{"Type": "Good"}, {"Type": "Nothing", "Rate": 0}]})",
                  {}},
        CheckCase{"a shared id, and Bad weighed without an outcome",
                  ConfigType::SectSacrificeConfig,
                  R"({"BaseItemList": [{"Id": 1, "RewardType": "Good"}, {"Id": 1, "RewardType": "Good"}],
                      "SecretRewardRate": [{"Type": "Bad", "Rate": 2}]})",
                  {"SectSacrificeConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]",
                   "SectSacrificeConfig: BaseItemList: no outcome of RewardType Bad"}},
        CheckCase{"a blessed offering needs a Good outcome",
                  ConfigType::SacrificeConfig,
                  R"({"BaseItemList": [{"Id": 1, "RewardType": "Bad"}],
                      "TempleRewardRate": [{"Type": "Good", "Rate": 0}, {"Type": "Bad"}]})",
                  {"SacrificeConfig: BaseItemList: no outcome of RewardType Good"}},
        CheckCase{"treasures upside down and a grade without any",
                  ConfigType::CornucopiaConfig,
                  R"({"BaseItemList": [{"Id": 1, "MinLv": "Five", "MaxLv": "Two"},
                                       {"Id": 2, "MinLv": "One", "MaxLv": "Four"}]})",
                  {"CornucopiaConfig: BaseItemList[1]: MaxLv is below MinLv",
                   "CornucopiaConfig: BaseItemList: no treasure for SectLv One"}},
        CheckCase{"remarks of both results", ConfigType::SocialConfig, std::string("{") + kWords + "}", {}},
        CheckCase{"no remarks after a failed trade, and a phrase range upside down",
                  ConfigType::SocialConfig,
                  R"({"BaseItemList": [{"Id": 1, "NeedFavor": true, "MinValue": 5, "MaxValue": 1}],
                      "TransactionWords": [{"EndType": "Success", "Words": ["成交"]},
                                           {"EndType": "Faild", "Words": []}]})",
                  {"SocialConfig: BaseItemList[0]: MaxValue is below MinValue",
                   "SocialConfig: TransactionWords: no remarks of EndType Faild"}},
        CheckCase{"a grave phrase range upside down",
                  ConfigType::SocialGraveConfig,
                  R"({"BaseItemList": [{"Id": 1, "NeedFavor": true, "MinValue": 5, "MaxValue": 1},
                                       {"Id": 2, "MinValue": 5, "MaxValue": 1}]})",
                  {"SocialGraveConfig: BaseItemList[0]: MaxValue is below MinValue"}},
        CheckCase{"no goods at all",
                  ConfigType::TransactionItemConfig,
                  R"({"BaseItemList": []})",
                  {"TransactionItemConfig: BaseItemList: no goods at position 0"}},
        CheckCase{"goods without parts",
                  ConfigType::TransactionItemConfig,
                  R"({"BaseItemList": [{"Parts": [{"TransactionItemType": "Herb"}]}, {"Parts": []}]})",
                  {"TransactionItemConfig: BaseItemList[1].Parts: no goods to offer"}}));

// The sets as the game loads them, with every table of the game's schema that has its file.
class RealOfferingTablesTest : public OfferingTableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealOfferingTablesTest, LoadWithoutErrorsAndHoldWhatTheGameReliesOn) {
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));

    // A new player finds good and bad outcomes at the temple and in the secret area, ordinary or sect.
    player.highLv = 0;
    for (bool isSect : {false, true}) {
        auto table = isSect ? ConfigDataMgr::GetSectSacrificeConfig() : ConfigDataMgr::GetSacrificeConfig();
        // Stops here on a missing table, because the next lines read through the pointer.
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->TempleRewardRate.empty());
        EXPECT_FALSE(table->SecretRewardRate.empty());
        for (SacrificeType place : {SacrificeType::Temple, SacrificeType::SecretArea}) {
            // With the last argument true the outcome must be Good whatever the weights say, so
            // each table needs a Good row open to level 0.
            EXPECT_NE(ConfigDataMgr::GetRandSacrificeDataByType(place, isSect, 0, true), nullptr);
            bool bad = false, nothing = false, empty = false;
            // A kind holding 5 percent of the total weight stays away from all 300 draws with a
            // chance of 0.95^300, about 2 in 10 million. At 1 percent it would be about 1 in 20,
            // so a very rare kind would need more draws.
            for (int i = 0; i < 300; ++i) {
                auto row = ConfigDataMgr::GetRandSacrificeDataByType(place, isSect, 0, false);
                bad = bad || (row && row->RewardType == SacrificeRewardType::Bad);
                nothing = nothing || (row && row->RewardType == SacrificeRewardType::Nothing);
                // No drawn kind comes back without an outcome: that would toast an empty text.
                empty = empty || !row;
            }
            EXPECT_TRUE(bad) << isSect << " " << int(place);
            EXPECT_TRUE(nothing) << isSect << " " << int(place);
            EXPECT_FALSE(empty) << isSect << " " << int(place);
        }
    }
    // Counts on One being the highest value of the enum; a grade placed above it would go
    // untested.
    for (int lv = 0; lv <= static_cast<int>(SectLv::One); ++lv)
        EXPECT_NE(ConfigDataMgr::GetRandCornucopiaData(static_cast<SectLv>(lv)), nullptr) << lv;
    // Shtm is left out because its cool-down is 0.
    for (SectFairylandType part :
         {SectFairylandType::Cushion, SectFairylandType::Statue, SectFairylandType::Cornucopia})
        EXPECT_GT(ConfigDataMgr::GetCdTimeBySFType(part), 0);
    EXPECT_NE(ConfigDataMgr::GetRandCushionPractice(), nullptr);

    EXPECT_FALSE(ConfigDataMgr::GetFavorNameByValue(0).empty());
    // The two extremes must land on different rows. Two nulls would be equal and fail here too.
    EXPECT_NE(ConfigDataMgr::GetFavorDataByValue(-1e6f), ConfigDataMgr::GetFavorDataByValue(1e6f));
    EXPECT_NE(ConfigDataMgr::GetSocialWordsByFavor(0, false), nullptr);
    EXPECT_NE(ConfigDataMgr::GetSocialWordsByFavor(0, true), nullptr);
    EXPECT_FALSE(ConfigDataMgr::GetTransactionWordsByReusltType(TransactionResultType::Success).empty());
    EXPECT_FALSE(ConfigDataMgr::GetTransactionWordsByReusltType(TransactionResultType::Faild).empty());
    EXPECT_FALSE(ConfigDataMgr::GetShuangXiuRewards().empty());
    EXPECT_FALSE(ConfigDataMgr::GetSocialConfig()->ShareLifeTimeEventGuid.empty());
    EXPECT_NE(ConfigDataMgr::GetRandomTransactionItemData(0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sets, RealOfferingTablesTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
