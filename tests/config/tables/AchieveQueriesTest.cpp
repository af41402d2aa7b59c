// The achievement and festival-mission queries over small tables of their own, and the checks of the
// achievement and festival tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/AchieveConfig.h"
#include "config/tables/DragonBoatFesMissionConfig.h"
#include "tests/config/tables/AchieveTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// A chain 1 -> 2 -> 3 listed out of order, a lone achievement 4, and 5, whose successor id is not
// followed because HasNext is off.
const char* kAchieves = R"({"BaseItemList": [
    {"Id": 2, "Name": "中", "AchieveType": "ClickCount", "Count": 1000, "HasNext": true, "NextAchieveId": 3},
    {"Id": 1, "Name": "始", "AchieveType": "ClickCount", "Count": 100, "HasNext": true, "NextAchieveId": 2},
    {"Id": 4, "Name": "独", "AchieveType": "GotMoney", "Value": 500},
    {"Id": 3, "Name": "终", "AchieveType": "ClickCount", "Count": 10000},
    {"Id": 5, "Name": "断", "AchieveType": "GotFish", "Count": 5, "NextAchieveId": 4}],
  "LvDatas": [{"Id": 11, "TrophyCount": 10}, {"Id": 12, "TrophyCount": 20}, {"Id": 13, "TrophyCount": 30}]})";

// Keeps the order of the rows, so comparing the ids also checks the order in which a query returns
// them.
std::vector<int> IdsOf(const std::vector<std::shared_ptr<AchieveData>>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->Id);
    return ids;
}

// The same for queries that return plain pointers to levels or tiers. A vector of shared pointers
// does not match this template, so the two overloads never compete.
template <typename Row>
std::vector<int> IdsOf(const std::vector<Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(row->Id);
    return ids;
}

// Without the table the plain getter returns null, which lets a caller test for it, while the
// queries that need its rows throw.
TEST_F(AchieveTableTest, AchievementGetterGivesNothingAndQueriesFailWithoutTheTable) {
    EXPECT_EQ(ConfigDataMgr::GetAchieveConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetAchieveDataById(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetAchieveWithoutLock(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetUnlockData(10), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetNextLvData(10), ConfigQueryError);
}

TEST_F(AchieveTableTest, AchievementLookupFindsTheRowOrNothing) {
    Load(ConfigType::AchieveConfig, kAchieves);
    auto row = ConfigDataMgr::GetAchieveDataById(4);
    ASSERT_NE(row, nullptr);
    // Id 4 is the third row of the table, hence index 2. Comparing the pointers shows that the
    // lookup returns the stored row itself and not a copy.
    EXPECT_EQ(row, ConfigDataMgr::GetAchieveConfig()->BaseItemList[2]);
    // With the table loaded, an unknown id gives null. The festival lookup by id differs and
    // throws in that case.
    EXPECT_EQ(ConfigDataMgr::GetAchieveDataById(99), nullptr);
}

TEST_F(AchieveTableTest, OnlyChainHeadsAreFreeOfLocksInTableOrder) {
    Load(ConfigType::AchieveConfig, kAchieves);
    // Rows 2 and 3 are successors of 1 and 2, so they are locked. Row 5 names 4, but its HasNext
    // is off, so 4 stays free. Dropping 2 and 3 from the table order 2, 1, 4, 3, 5 leaves 1, 4, 5.
    EXPECT_EQ(IdsOf(ConfigDataMgr::GetAchieveWithoutLock()), (std::vector<int>{1, 4, 5}));
}

// One question to the level ladder: the trophy count, the level ids already taken, and the level
// ids that should come back, in table order.
struct UnlockCase {
    int count;
    std::vector<int32_t> finished;
    std::vector<int> expected;
};

class UnlockDataTest : public AchieveTableTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockDataTest, LevelsReachedAndNotYetTakenInTableOrder) {
    Load(ConfigType::AchieveConfig, kAchieves);
    // The query reads the taken levels from the context when it is called, so they must be set
    // before it.
    context.finishAchieve = GetParam().finished;
    auto levels = ConfigDataMgr::GetUnlockData(GetParam().count);
    ASSERT_TRUE(levels.has_value());
    EXPECT_EQ(IdsOf(*levels), GetParam().expected);
}

// The levels 11, 12 and 13 need 10, 20 and 30 trophies, and reaching the exact number is enough.
// At 25 trophies 11 and 12 are reached, and with 11 taken only 12 is left. In the last case 12 is
// taken but 11 is not, which shows that each id is looked up on its own instead of taken levels
// being treated as a run from the start.
INSTANTIATE_TEST_SUITE_P(Counts, UnlockDataTest,
                         ::testing::Values(UnlockCase{9, {}, {}}, UnlockCase{10, {}, {11}},
                                           UnlockCase{10, {11}, {}}, UnlockCase{25, {11}, {12}},
                                           UnlockCase{30, {}, {11, 12, 13}}, UnlockCase{35, {12}, {11, 13}}));

TEST_F(AchieveTableTest, UnlockDataIsNothingWithoutLevelsAndAsksTheAccountOnlyForLevelsInReach) {
    Load(ConfigType::AchieveConfig, R"({"BaseItemList": [], "LvDatas": [{"Id": 1, "TrophyCount": 10}]})");
    // With no context installed, any look at the taken levels throws. At 9 trophies the only
    // level, at 10, is out of reach, so the query answers without asking. At 10 it has to ask and
    // fails.
    IConfigQueryContext::Install(nullptr);
    auto none = ConfigDataMgr::GetUnlockData(9);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    EXPECT_THROW(ConfigDataMgr::GetUnlockData(10), ConfigQueryError);

    // A table without levels gives no value at all, unlike the empty list above, which means that
    // levels exist but none is reached. The context is still absent here, so neither query needs
    // it in this case.
    Reload(ConfigType::AchieveConfig, R"({"BaseItemList": []})");
    EXPECT_FALSE(ConfigDataMgr::GetUnlockData(100).has_value());
    EXPECT_EQ(ConfigDataMgr::GetNextLvData(0), nullptr);
}

TEST_F(AchieveTableTest, NextLevelNeedsMoreThanTheCount) {
    Load(ConfigType::AchieveConfig, kAchieves);
    struct Case {
        int count;
        int expected;  // 0: none
    };
    // The next level is the first whose threshold is strictly above the count. At 10 trophies
    // level 11 is already reached, so 12 comes next, and at 30 nothing is left.
    for (Case c : {Case{0, 11}, Case{9, 11}, Case{10, 12}, Case{29, 13}, Case{30, 0}, Case{99, 0}}) {
        AchieveLvData* next = ConfigDataMgr::GetNextLvData(c.count);
        // No level in the table has Id 0, so 0 can stand for a null result.
        EXPECT_EQ(next ? next->Id : 0, c.expected) << "count " << c.count;
    }
}

// Tiers 1 (10 tokens) and 2 (20 tokens).
const char* kFestival = R"({"BaseItemList": [
    {"Id": 1, "Name": "勤修", "Description": "今日点击修炼{0}次", "RewardMakeCount": 1,
     "MissionsRequires": {"Type": "ClickCount", "Value": 200}},
    {"Id": 2, "Name": "仙钓", "RewardMakeCount": 2, "MissionsRequires": {"Type": "GotHalvoranFish", "Value": 1}}],
  "MissionCount": 1,
  "Rewards": [{"Id": 1, "CountLimit": 10, "UnlockTalent": [67]}, {"Id": 2, "CountLimit": 20}]})";

TEST_F(AchieveTableTest, FestivalGetterGivesNothingAndQueriesFailWithoutTheTable) {
    EXPECT_EQ(ConfigDataMgr::GetFesDBMissionConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetFesDBMissionDataByID(1), ConfigQueryError);
    // The two lookups differ only in how they fail: the Get form throws when the table or the row
    // is absent, and the Find form returns null for both.
    EXPECT_EQ(ConfigDataMgr::FindFesDBMissionDataByID(1), nullptr) << "the finder only answers";
    EXPECT_THROW(ConfigDataMgr::GetFesDBUnlockRewardData(10), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetNextFesDBRewardData(10), ConfigQueryError);
}

TEST_F(AchieveTableTest, FestivalMissionLookupFailsForAnUnknownId) {
    Load(ConfigType::DragonBoatFesMissionConfig, kFestival);
    auto mission = ConfigDataMgr::GetFesDBMissionDataByID(2);
    ASSERT_NE(mission, nullptr);
    // The type sits in a nested object and is written as a name, so this also checks that the name
    // was turned into its enum value.
    EXPECT_EQ(mission->MissionsRequires.Type, AchieveType::GotHalvoranFish);
    EXPECT_EQ(mission->RewardMakeCount, 2);
    EXPECT_THROW(ConfigDataMgr::GetFesDBMissionDataByID(3), ConfigQueryError);
    // Both lookups must return the same stored row, not equal copies.
    EXPECT_EQ(ConfigDataMgr::FindFesDBMissionDataByID(2), mission);
    EXPECT_EQ(ConfigDataMgr::FindFesDBMissionDataByID(3), nullptr);
}

TEST_F(AchieveTableTest, FestivalTiersReachedAndNextFollowTheGrantedList) {
    Load(ConfigType::DragonBoatFesMissionConfig, kFestival);
    // Turns the next tier into its id, with 0 for none, since the tiers here have the ids 1 and 2.
    auto next = [](int count) {
        DragonBoatFesMissionRewardPart* tier = ConfigDataMgr::GetNextFesDBRewardData(count);
        return tier ? tier->Id : 0;
    };
    // 15 tokens reach tier 1 at 10 but not tier 2 at 20.
    EXPECT_EQ(IdsOf(*ConfigDataMgr::GetFesDBUnlockRewardData(15)), (std::vector<int>{1}));
    // The result can be dereferenced although no tier is reached: tiers exist, so the query gives
    // an empty list and not an empty optional.
    EXPECT_EQ(IdsOf(*ConfigDataMgr::GetFesDBUnlockRewardData(9)), (std::vector<int>{}));
    EXPECT_EQ(next(9), 1);
    EXPECT_EQ(next(15), 2);
    // A count equal to a tier's limit has reached it.
    EXPECT_EQ(next(20), 0);

    // From here on tier 1 counts as granted. 25 tokens reach both tiers, and the granted one is
    // left out of the result.
    context.hasGotDBRewardId = {1};
    EXPECT_EQ(IdsOf(*ConfigDataMgr::GetFesDBUnlockRewardData(25)), (std::vector<int>{2}));
    // By tokens alone tier 1 would be next, since 10 is above 5, but a granted tier is skipped.
    EXPECT_EQ(next(5), 2);
    // As many granted tiers as there are tiers: nothing is next, whatever the ids.
    context.hasGotDBRewardId = {7, 8};
    // Going by ids, tier 1 would be next here, because neither 7 nor 8 is a tier. The length of
    // the granted list decides instead.
    EXPECT_EQ(next(5), 0);
}

TEST_F(AchieveTableTest, FestivalWithoutTiersGivesNothing) {
    Load(ConfigType::DragonBoatFesMissionConfig, R"({"BaseItemList": [], "MissionCount": 0})");
    // As with the achievement levels, a table with no tiers gives no value, so callers must test
    // the optional before using it.
    EXPECT_FALSE(ConfigDataMgr::GetFesDBUnlockRewardData(100).has_value());
    EXPECT_EQ(ConfigDataMgr::GetNextFesDBRewardData(0), nullptr);
}

// One table text and the exact problems its check should report, in order. An empty list means the
// table must pass, and what is only printed when the comparison fails.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

class AchieveTableCheckTest : public AchieveTableTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(AchieveTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    // The whole list is compared, so an extra, missing or reordered problem fails the case too.
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// Builds a festival table of small missions worth one token followed by big missions worth two,
// with ids counting from 1. For 3, 2 and 3, the rows 1 to 3 give one token, 4 and 5 give two, and
// MissionCount is 3. A comma goes before every row but the first, which is known by the text still
// being empty. There are no tiers.
std::string FesMissions(int small, int big, int missionCount) {
    std::string rows;
    for (int i = 0; i < small + big; ++i)
        rows += std::string(rows.empty() ? "" : ",") + R"({"Id": )" + std::to_string(i + 1) +
                R"(, "RewardMakeCount": )" + (i < small ? "1" : "2") +
                R"(, "MissionsRequires": {"Type": "OpenBox", "Value": 1}})";
    return R"({"BaseItemList": [)" + rows + R"(], "MissionCount": )" + std::to_string(missionCount) + "}";
}

// Thresholds must strictly rise, so 20 after 20 is reported. In a loop every member gets its own
// problem. A day's mission count must lie between 1 and the number of rows, and at least that many
// missions must give one token or less: with three a day, three such rows pass and two fail even
// though five rows exist. With three a day from only two rows, just the MissionCount problem is
// expected, although the one-token rows are too few as well.
INSTANTIATE_TEST_SUITE_P(
    Tables, AchieveTableCheckTest,
    ::testing::Values(
        CheckCase{"chains and a level ladder", ConfigType::AchieveConfig, kAchieves, {}},
        CheckCase{
            "two achievements share an id",
            ConfigType::AchieveConfig,
            R"({"BaseItemList": [{"Id": 1, "AchieveType": "OpenBox"}, {"Id": 1, "AchieveType": "GotFish"}]})",
            {"AchieveConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]"}},
        CheckCase{
            "a successor that is no achievement",
            ConfigType::AchieveConfig,
            R"({"BaseItemList": [{"Id": 1, "AchieveType": "OpenBox", "HasNext": true, "NextAchieveId": 9}]})",
            {"AchieveConfig: BaseItemList[0].NextAchieveId: no achievement has Id 9"}},
        CheckCase{"a loop of successors has no head",
                  ConfigType::AchieveConfig,
                  R"({"BaseItemList": [
                      {"Id": 1, "AchieveType": "OpenBox", "HasNext": true, "NextAchieveId": 2},
                      {"Id": 2, "AchieveType": "OpenBox", "HasNext": true, "NextAchieveId": 1}]})",
                  {"AchieveConfig: BaseItemList[0].NextAchieveId: the chain of Id 1 comes back to Id 1",
                   "AchieveConfig: BaseItemList[1].NextAchieveId: the chain of Id 2 comes back to Id 2"}},
        CheckCase{
            "levels out of order",
            ConfigType::AchieveConfig,
            R"({"BaseItemList": [], "LvDatas": [{"Id": 1, "TrophyCount": 20}, {"Id": 2, "TrophyCount": 20}]})",
            {"AchieveConfig: LvDatas[1].TrophyCount: 20 is not above the one before it"}},
        CheckCase{
            "level unlocks name the talent table",
            ConfigType::AchieveConfig,
            R"({"BaseItemList": [], "LvDatas": [{"Id": 1, "TrophyCount": 5, "UnlockTalent": [63]}]})",
            {"AchieveConfig: LvDatas[].UnlockTalent[]: names rows of TalentConfig, which is not loaded"}},
        CheckCase{"festival missions and tiers",
                  ConfigType::DragonBoatFesMissionConfig,
                  R"({"BaseItemList": [{"Id": 1, "MissionsRequires": {"Type": "OpenBox", "Value": 1}},
                      {"Id": 2, "MissionsRequires": {"Type": "GotFish", "Value": 1}}],
                      "MissionCount": 2, "Rewards": [{"Id": 1, "CountLimit": 10}, {"Id": 2, "CountLimit": 20}]})",
                  {}},
        CheckCase{"more missions a day than rows",
                  ConfigType::DragonBoatFesMissionConfig,
                  FesMissions(2, 0, 3),
                  {"DragonBoatFesMissionConfig: MissionCount: 3 missions a day from 2 rows"}},
        CheckCase{"no missions a day",
                  ConfigType::DragonBoatFesMissionConfig,
                  FesMissions(2, 0, 0),
                  {"DragonBoatFesMissionConfig: MissionCount: 0 missions a day from 2 rows"}},
        CheckCase{"just enough one-token missions to swap in",
                  ConfigType::DragonBoatFesMissionConfig,
                  FesMissions(3, 2, 3),
                  {}},
        CheckCase{
            "too few one-token missions to swap in",
            ConfigType::DragonBoatFesMissionConfig,
            FesMissions(2, 3, 3),
            {"DragonBoatFesMissionConfig: BaseItemList: 2 missions of at most one token cannot fill a day "
             "of 3"}},
        CheckCase{"tiers out of order",
                  ConfigType::DragonBoatFesMissionConfig,
                  R"({"BaseItemList": [{"Id": 1, "MissionsRequires": {"Type": "OpenBox", "Value": 1}}],
                      "MissionCount": 1, "Rewards": [{"Id": 1, "CountLimit": 20}, {"Id": 1, "CountLimit": 10}]})",
                  {"DragonBoatFesMissionConfig: Rewards[1].Id: 1 is already the Id of Rewards[0]",
                   "DragonBoatFesMissionConfig: Rewards[1].CountLimit: 10 is not above the one before it"}}));

}  // namespace
}  // namespace config_tests
