// The reward-box, name, gift and bow-fragment queries over small tables of their own. Boxes: 1 and 2
// Primary (named "木箱" and "竹箱"), 3 Bet, 4 Middle, none High. Gifts: Blue twice (Ids 1, 2), White,
// no Red. Fragments 0 to 3.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/BowFragConfig.h"
#include "config/tables/GiftConfig.h"
#include "config/tables/NameConfig.h"
#include "config/tables/RewardBoxConfig.h"
#include "engine/core/Log.h"
#include "tests/config/tables/TalentTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// The expected sets have two members at most. If both are equally likely, 200 draws miss one of
// them with a chance of about 2^-199, so comparing whole sets is stable.
constexpr int kDraws = 200;

// Each test starts with the box table loaded. Tests that need it absent use TalentTableTest
// directly.
class RewardBoxQueriesTest : public TalentTableTest {
protected:
    void SetUp() override {
        // The override replaces the base set-up, so it has to be called here, and before Load,
        // which comes from that base.
        TalentTableTest::SetUp();
        Load(ConfigType::RewardBoxConfig, R"({"BaseItemList": [
            {"Id": 1, "Name": "木箱", "RewardBoxLv": "Primary",
             "NormalRewardList": [{"RewardType": "Money", "Value": 10}]},
            {"Id": 2, "Name": "竹箱", "RewardBoxLv": "Primary"},
            {"Id": 3, "Name": "赌箱", "RewardBoxLv": "Bet"},
            {"Id": 4, "Name": "铜箱", "RewardBoxLv": "Middle", "RimQuality": "Blue"}]})");
    }
    // The distinct box ids of kDraws draws. A null result becomes -1, so a level without a box
    // gives {-1}, and a level that sometimes fails would show -1 beside its ids.
    static std::set<int> DrawnIds(RewardBoxLv lv, bool hasDDBox) {
        std::set<int> ids;
        for (int i = 0; i < kDraws; ++i) {
            auto box = ConfigDataMgr::GetRewardBoxDataByLv(lv, hasDDBox);
            ids.insert(box ? box->Id : -1);
        }
        return ids;
    }
};

TEST_F(RewardBoxQueriesTest, DrawByLevelPicksAmongThatLevelsBoxes) {
    EXPECT_EQ(DrawnIds(RewardBoxLv::Primary, false), (std::set<int>{1, 2}));
    // The flag changes nothing for levels other than Bet: Primary gives the same two boxes with
    // and without it.
    EXPECT_EQ(DrawnIds(RewardBoxLv::Primary, true), (std::set<int>{1, 2}));
    EXPECT_EQ(DrawnIds(RewardBoxLv::Middle, true), (std::set<int>{4}));
    EXPECT_EQ(DrawnIds(RewardBoxLv::High, false), (std::set<int>{-1}));
}

// The table does have a Bet box, so the null in the second draw comes from the flag alone and not
// from missing data.
TEST_F(RewardBoxQueriesTest, PlayerHoldingABetBoxGetsNoOther) {
    EXPECT_EQ(DrawnIds(RewardBoxLv::Bet, false), (std::set<int>{3}));
    EXPECT_EQ(DrawnIds(RewardBoxLv::Bet, true), (std::set<int>{-1}));
}

TEST_F(RewardBoxQueriesTest, LookupByIdGivesTheTablesOwnRow) {
    auto box = ConfigDataMgr::GetRewardBoxDataById(4);
    ASSERT_NE(box, nullptr);
    // Compares pointers, not contents: the query hands out the row the table itself holds, so a
    // change through the result would change the table. Id 4 is the fourth row, hence index 3.
    EXPECT_EQ(box, ConfigDataMgr::GetRewardBoxConfig()->BaseItemList[3]);
    EXPECT_EQ(box->RimQuality, ItemQuality::Blue);
    EXPECT_EQ(ConfigDataMgr::GetRewardBoxDataById(1)->NormalRewardList.size(), 1u);
    EXPECT_EQ(ConfigDataMgr::GetRewardBoxDataById(99), nullptr);
}

TEST_F(RewardBoxQueriesTest, BoxNameIsTheFirstOfTheLevelElseTheLocalizedFallback) {
    // Two boxes are Primary; the answer has to be the name of the earlier row and not a random
    // one.
    EXPECT_EQ(ConfigDataMgr::GetBoxNameByBoxLv(RewardBoxLv::Primary), "木箱");
    // No box is High, so the name comes from the localized texts. While no text is installed, the
    // answer is the key itself with <NoKey> in front.
    EXPECT_EQ(ConfigDataMgr::GetBoxNameByBoxLv(RewardBoxLv::High),
              "<NoKey>[ConfigDataMgr.1df12d41b67e2250e23965a0b188d0e0]");
    // The same query gives the new text right after it is installed, so the earlier miss must not
    // be remembered. The key has to match the one the query uses, letter for letter.
    InstallText("[ConfigDataMgr.1df12d41b67e2250e23965a0b188d0e0]", "宝箱");
    EXPECT_EQ(ConfigDataMgr::GetBoxNameByBoxLv(RewardBoxLv::High), "宝箱");
}

// Runs on the base fixture because the others load their table in SetUp. The getters of the tables
// answer null, whereas the queries that need rows throw.
TEST_F(TalentTableTest, BoxQueriesFailWithoutTheirTable) {
    EXPECT_EQ(ConfigDataMgr::GetRewardBoxConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRewardBoxDataByLv(RewardBoxLv::Primary, false), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetBoxNameByBoxLv(RewardBoxLv::Primary), ConfigQueryError);
    EXPECT_EQ(ConfigDataMgr::GetNameConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandName(), ConfigQueryError);
    EXPECT_EQ(ConfigDataMgr::GetGiftConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetConfigByQuality(ItemQuality::White), ConfigQueryError);
    EXPECT_EQ(ConfigDataMgr::GetBowFragConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandomFragDataPlayerNotGot(), ConfigQueryError);
}

// A name table and all names each of the three queries may give. An empty pool is expected as
// {""}, an empty string and not an error.
struct NameCase {
    const char* what;
    const char* table;
    std::set<std::string> full, first, last;
};

class NameQueriesTest : public TalentTableTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameQueriesTest, NamesComeFromThePoolsAndAnEmptyPoolIsLeftOut) {
    const NameCase& c = GetParam();
    Load(ConfigType::NameConfig, c.table);
    // Each query draws on its own, so the three results of one round need not belong together;
    // only the collected sets are compared.
    std::set<std::string> full, first, last;
    for (int i = 0; i < kDraws; ++i) {
        full.insert(ConfigDataMgr::GetRandName());
        first.insert(ConfigDataMgr::GetRandFirstName());
        last.insert(ConfigDataMgr::GetRandLastName());
    }
    EXPECT_EQ(full, c.full) << c.what;
    EXPECT_EQ(first, c.first) << c.what;
    EXPECT_EQ(last, c.last) << c.what;
}

// The family name comes first, with nothing between: two family names and one given name make
// exactly two full names. One case gives FirstName as an empty list and another leaves LastName
// out, and both count as an empty pool.
INSTANTIATE_TEST_SUITE_P(
    Pools, NameQueriesTest,
    ::testing::Values(
        NameCase{"both pools",
                 R"({"LastName": ["欧阳", "李"], "FirstName": ["清风"]})",
                 {"欧阳清风", "李清风"},
                 {"清风"},
                 {"欧阳", "李"}},
        NameCase{"family names only", R"({"LastName": ["赵"], "FirstName": []})", {"赵"}, {""}, {"赵"}},
        NameCase{"given names only", R"({"FirstName": ["明月"]})", {"明月"}, {"明月"}, {""}},
        NameCase{"both empty", R"({})", {""}, {""}, {""}}));

// Two rows are Blue, so that a query which took the last or a random one would be noticed, and no
// row is Red.
class GiftQueriesTest : public TalentTableTest {
protected:
    void SetUp() override {
        TalentTableTest::SetUp();
        Load(ConfigType::GiftConfig, R"({"BaseItemList": [
            {"Id": 1, "Name": "精致礼物", "Quality": "Blue", "AddFavorability": 5, "UsefulGiveTimes": 8},
            {"Id": 2, "Name": "另一份", "Quality": "Blue", "AddFavorability": 6},
            {"Id": 3, "Name": "薄礼", "Quality": "White", "AddFavorability": 2}], "GiveCD": 3})");
    }
};

TEST_F(GiftQueriesTest, GiftOfAQualityIsTheFirstRowOfIt) {
    auto gift = ConfigDataMgr::GetConfigByQuality(ItemQuality::Blue);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Id, 1);
    EXPECT_EQ(gift->UsefulGiveTimes, 8);
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetConfigByQuality(ItemQuality::White)->AddFavorability, 2);
    EXPECT_EQ(ConfigDataMgr::GetGiftConfig()->GiveCD, 3);
}

TEST_F(GiftQueriesTest, MissingQualityWritesTheRedLineWithTheQualityName) {
    // The {0} in the text is filled with the name of the quality asked for, which is why the
    // expected line holds the word Red.
    InstallText("[ConfigDataMgr.2cc3734df7c39737d0596f5e68b1f0ce]", "没有品质为{0}的礼物");
    // The capture has to exist before the query runs, since the line is written during the call.
    engine::LogCapture log;
    EXPECT_EQ(ConfigDataMgr::GetConfigByQuality(ItemQuality::Red), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#FF0000>没有品质为Red的礼物</color>"))
        << log.Dump();
}

// The ids start at 0, so 0 is a real fragment here and cannot stand for "none".
class BowFragQueriesTest : public TalentTableTest {
protected:
    void SetUp() override {
        TalentTableTest::SetUp();
        Load(ConfigType::BowFragConfig, R"({"BaseItemList": [
            {"Id": 0, "Name": "残片一", "EventType": "ByYear", "MustTriggerYears": 300},
            {"Id": 1, "Name": "残片二", "EventType": "ByHearb",
             "ItemQualities": [{"Quality": "White", "Probability": 1}, {"Quality": "Red", "Probability": 15}]},
            {"Id": 2, "Name": "残片三", "EventType": "ByElixir"},
            {"Id": 3, "Name": "残片四", "EventType": "ByBox", "MustTriggerOpenBoxCount": 30,
             "BowFragEventGuid": "0123456789abcdef0123456789abcdef"}]})");
    }
};

TEST_F(BowFragQueriesTest, FragmentOfAnIdIsFoundAndAMissingIdIsAnError) {
    auto frag = ConfigDataMgr::GetBowFragDataByFragID(3);
    ASSERT_NE(frag, nullptr);
    EXPECT_EQ(frag->EventType, BowFragEventTriggerType::ByBox);
    EXPECT_EQ(frag->BowFragEventGuid, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(ConfigDataMgr::GetBowFragDataByFragID(1)->ItemQualities.size(), 2u);
    // The message is checked as well as the type, which EXPECT_THROW cannot do. FAIL reports the
    // case in which the call returns normally.
    try {
        ConfigDataMgr::GetBowFragDataByFragID(7);
        FAIL() << "no error";
    } catch (const ConfigQueryError& e) {
        EXPECT_STREQ(e.what(), "BowFragConfig has no fragment 7");
    }
}

TEST_F(BowFragQueriesTest, RandomFragmentIsOneThePlayerHasNotGot) {
    // Fragments 0 and 2 are held, so 1 and 3 are left and both must be drawn.
    context.gotBowFragIDList = {0, 2};
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(ConfigDataMgr::GetRandomFragDataPlayerNotGot()->Id);
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
    // With all four held, in an order other than the table's, there is nothing to draw and the
    // answer is null, not an error.
    context.gotBowFragIDList = {3, 1, 0, 2};
    EXPECT_EQ(ConfigDataMgr::GetRandomFragDataPlayerNotGot(), nullptr);
}

TEST_F(BowFragQueriesTest, RandomFragmentNeedsThePlayer) {
    // Takes the player's context away while the table stays loaded, so the error can only come
    // from the missing player.
    IConfigQueryContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandomFragDataPlayerNotGot(), ConfigQueryError);
}

}  // namespace
}  // namespace config_tests
