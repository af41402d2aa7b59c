// The mission, mission-level, monster-fight and rush-job queries on small inline tables, the checks of
// those tables, and the game's own rows of them in both text sets.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/RewardData.h"
#include "config/tables/IMissionQueryContext.h"
#include "config/tables/MissionConfig.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/MissionLvConfig.h"
#include "config/tables/MissionTables.h"
#include "config/tables/MonsterFightConfig.h"
#include "config/tables/RushJobConfig.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// The text key GetInspirationScoreLevelDes falls back to when no tier is reached. It must match
// the query's key letter for letter, or the "none" installed under it would not be found.
constexpr const char* kNoLevelKey = "[ConfigDataMgr.Mission.88106da6bcc8977d654ed609c1764294]";

// Installs itself as the current player on construction, so queries find it without being handed
// it. Tests write the public fields directly, and the next query reads the new values through the
// overrides.
class FakeMissionContext : public IMissionQueryContext {
public:
    FakeMissionContext() { Install(this); }
    // Clears the slot only while it still holds this object, so a context installed later by
    // someone else is left in place.
    ~FakeMissionContext() override {
        if (Current() == this) Install(nullptr);
    }
    // What is installed is this object's address, so a copy would be a second player whose fields
    // the queries never read.
    FakeMissionContext(const FakeMissionContext&) = delete;
    FakeMissionContext& operator=(const FakeMissionContext&) = delete;

    int highLv = 0;
    bool hasSect = false;
    SectLv sectRank = SectLv::Five;

    int HighLv() const override { return highLv; }
    bool HasSect() const override { return hasSect; }
    SectLv SectRank() const override { return sectRank; }
};

// Adds a player to the shared table fixture. GoogleTest builds a new fixture for each test, so
// each starts at level 0, without a sect and with rank Five, whatever the test before it set.
class MissionQueriesTest : public TableGroupTest<&RegisterMissionTables> {
protected:
    // The ids the picker gives over many draws.
    static std::set<int> PickedIds(MissionType type, StandPoint sp, int cloudLv) {
        // A set, so repeated draws count once. Draws that return null add nothing, and an empty
        // set means that nothing was ever offered.
        std::set<int> ids;
        // With three rows drawn evenly, one of them is missed with a chance of (2/3)^200, far too
        // small to make a test fail now and then.
        for (int i = 0; i < 200; ++i)
            if (auto m = ConfigDataMgr::GetRandMissionDataByPlayer(type, sp, cloudLv)) ids.insert(m->Id);
        return ids;
    }

    FakeMissionContext player;
};

// Rows are pasted in as they are, separated by commas; an empty string gives a table that is
// loaded but has no missions.
std::string Missions(const std::string& rows) {
    return R"({"BaseItemList": [)" + rows + "]}";
}

// One mission of each stand point for levels 0 to 10, open from cloud level 0.
const std::string kSides = Missions(R"(
    {"Id": 1, "MissionStandPoint": "Justice", "MinLv": 0, "MaxLv": 10},
    {"Id": 2, "MissionStandPoint": "Normal", "MinLv": 0, "MaxLv": 10},
    {"Id": 3, "MissionStandPoint": "Evil", "MinLv": 0, "MaxLv": 10})");

// Justice and Evil each get Normal missions plus their own, while Normal and Rand get all three
// sides. For Evil that means ids 2 and 3, never 1.
TEST_F(MissionQueriesTest, EachStandPointIsOfferedNormalMissionsAndThoseOfItsOwnSide) {
    struct Case {
        StandPoint sp;
        // Compared as a vector, so the order GetMissionSPHelp returns is checked too, with Normal
        // first.
        std::vector<StandPoint> allowed;
        std::set<int> picked;
    };
    Load(ConfigType::NormalMissionConfig, kSides);
    for (const Case& c :
         {Case{StandPoint::Justice, {StandPoint::Normal, StandPoint::Justice}, {1, 2}},
          Case{StandPoint::Evil, {StandPoint::Normal, StandPoint::Evil}, {2, 3}},
          Case{StandPoint::Normal, {StandPoint::Normal, StandPoint::Evil, StandPoint::Justice}, {1, 2, 3}},
          Case{StandPoint::Rand, {StandPoint::Normal, StandPoint::Evil, StandPoint::Justice}, {1, 2, 3}}}) {
        EXPECT_EQ(ConfigDataMgr::GetMissionSPHelp(c.sp), c.allowed) << static_cast<int>(c.sp);
        // The player stays at level 0, the lower end of each row's range, so only the stand point
        // can drop a mission.
        EXPECT_EQ(PickedIds(MissionType::Normal, c.sp, 0), c.picked) << static_cast<int>(c.sp);
    }
}

// The row covers levels 3 to 5 from cloud level 2. Levels 3 and 5 get it while 2 and 6 do not; at
// level 4, cloud level 1 is too low and 9 is still fine, as there is no upper limit.
TEST_F(MissionQueriesTest, LevelRangeHoldsBothEndsAndCloudLevelIsALeastLevel) {
    Load(ConfigType::NormalMissionConfig,
         Missions(R"({"Id": 7, "MissionStandPoint": "Normal", "MinLv": 3, "MaxLv": 5, "CloudLv": 2})"));
    struct Case {
        int lv;
        int cloudLv;
        bool offered;
    };
    for (Case c : {Case{2, 2, false}, Case{3, 2, true}, Case{5, 2, true}, Case{6, 2, false},
                   Case{4, 1, false}, Case{4, 9, true}}) {
        player.highLv = c.lv;
        // One draw is enough here: with a single row in the table the result is either that row or
        // null.
        auto picked =
            ConfigDataMgr::GetRandMissionDataByPlayer(MissionType::Normal, StandPoint::Normal, c.cloudLv);
        EXPECT_EQ(picked != nullptr, c.offered) << "level " << c.lv << ", cloud level " << c.cloudLv;
    }
}

// Missions on the board and missions under way are held in two separate lists, and an id in either
// is left out. With 1 on offer and 3 in progress only 2 remains.
TEST_F(MissionQueriesTest, NormalMissionOnOfferOrInProgressIsNotPickedAgain) {
    Load(ConfigType::NormalMissionConfig, kSides);
    context.curNormalMissionIds = {1};
    context.doingMission = {3};
    EXPECT_EQ(PickedIds(MissionType::Normal, StandPoint::Normal, 0), (std::set<int>{2}));
    // Mission 3 is still in doingMission from above, so together the lists now cover every row and
    // the picker returns null.
    context.curNormalMissionIds = {1, 2};
    EXPECT_EQ(ConfigDataMgr::GetRandMissionDataByPlayer(MissionType::Normal, StandPoint::Normal, 0), nullptr);
    // The sect lists do not touch normal missions.
    context.curNormalMissionIds.clear();
    context.doingMission.clear();
    // Lists all three ids for the sect, yet all three normal missions are still picked.
    context.curSectMissionIds = {1, 2, 3};
    EXPECT_EQ(PickedIds(MissionType::Normal, StandPoint::Normal, 0), (std::set<int>{1, 2, 3}));
}

// The rows share levels and stand point, so only SectLv tells them apart.
const std::string kSectMissions = Missions(R"(
    {"Id": 11, "MissionStandPoint": "Normal", "MinLv": 0, "MaxLv": 10, "MissionType": "Sect", "SectLv": "Five"},
    {"Id": 12, "MissionStandPoint": "Normal", "MinLv": 0, "MaxLv": 10, "MissionType": "Sect", "SectLv": "Two"},
    {"Id": 13, "MissionStandPoint": "Normal", "MinLv": 0, "MaxLv": 10, "MissionType": "Sect", "SectLv": "One"})");

// Five is the lowest rank and One the highest, and a sect gets the missions of its own rank and
// those below it. Rank Four has no row of its own, so it gets only 11, just as Five does.
TEST_F(MissionQueriesTest, SectMissionsFollowTheSectsRank) {
    Load(ConfigType::SectMissionConfig, kSectMissions);
    player.hasSect = true;
    struct Case {
        SectLv rank;
        std::set<int> picked;
    };
    for (const Case& c : {Case{SectLv::Five, {11}}, Case{SectLv::Four, {11}}, Case{SectLv::Two, {11, 12}},
                          Case{SectLv::One, {11, 12, 13}}}) {
        player.sectRank = c.rank;
        EXPECT_EQ(PickedIds(MissionType::Sect, StandPoint::Normal, 0), c.picked) << static_cast<int>(c.rank);
    }
}

// At rank One all three missions would be open; 11 is on offer and 12 under way, which leaves 13.
TEST_F(MissionQueriesTest, SectMissionsOnOfferOrInProgressAreDroppedOnlyWithASect) {
    Load(ConfigType::SectMissionConfig, kSectMissions);
    player.sectRank = SectLv::One;
    context.curSectMissionIds = {11};
    context.doingSectMission = {12};
    player.hasSect = true;
    EXPECT_EQ(PickedIds(MissionType::Sect, StandPoint::Normal, 0), (std::set<int>{13}));
    // Without a sect neither the rank nor the sect lists drop anything.
    player.hasSect = false;
    // The lowest rank would leave only 11 if it still counted, and the lists from above are still
    // filled. Getting all three back shows that both are ignored without a sect.
    player.sectRank = SectLv::Five;
    EXPECT_EQ(PickedIds(MissionType::Sect, StandPoint::Normal, 0), (std::set<int>{11, 12, 13}));
}

// A missing table or a missing context throws, while a kind that has no mission table returns
// null. Callers must therefore not read null as a sign that the tables are loaded.
TEST_F(MissionQueriesTest, PickerNeedsAPlayerAndItsTable) {
    EXPECT_THROW(ConfigDataMgr::GetRandMissionDataByPlayer(MissionType::Normal, StandPoint::Normal, 0),
                 ConfigQueryError);
    EXPECT_EQ(ConfigDataMgr::GetRandMissionDataByPlayer(MissionType::RushJob, StandPoint::Normal, 0),
              nullptr);
    Load(ConfigType::NormalMissionConfig, kSides);
    {
        // The table is loaded by now, so the missing player is the only thing that can throw.
        IMissionQueryContext::Install(nullptr);
        EXPECT_THROW(ConfigDataMgr::GetRandMissionDataByPlayer(MissionType::Normal, StandPoint::Normal, 0),
                     ConfigQueryError);
        // The player has to be back before the next step, or that step would throw for lack of a
        // player and say nothing about the other context.
        IMissionQueryContext::Install(&player);
    }
    IConfigQueryContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandMissionDataByPlayer(MissionType::Normal, StandPoint::Normal, 0),
                 ConfigQueryError);
    // Puts the fixture's own context back, so the fixture is left as the test found it.
    IConfigQueryContext::Install(&context);
}

// Normal and Sect each have their own table, and RushJob has none, so its queries return null
// instead of throwing.
TEST_F(MissionQueriesTest, MissionTablesByKind) {
    Load(ConfigType::NormalMissionConfig, kSides);
    Load(ConfigType::SectMissionConfig, kSectMissions);
    EXPECT_EQ(ConfigDataMgr::GetMissionConfig(MissionType::Normal)->BaseItemList.size(), 3u);
    EXPECT_EQ(ConfigDataMgr::GetMissionConfig(MissionType::Sect)->BaseItemList[0]->Id, 11);
    EXPECT_EQ(ConfigDataMgr::GetMissionConfig(MissionType::RushJob), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetMissionDataById(12, MissionType::Sect)->SectLv, SectLv::Two);
    // Ids of one kind are not looked up in the other's table.
    EXPECT_EQ(ConfigDataMgr::GetMissionDataById(12, MissionType::Normal), nullptr);
    // Id 2 does exist among the normal missions, so the null comes from the kind and not from the
    // id.
    EXPECT_EQ(ConfigDataMgr::GetMissionDataById(2, MissionType::RushJob), nullptr);
    std::set<int> drawn;
    // Every draw is dereferenced without a null check, which holds because the sect table has
    // rows.
    for (int i = 0; i < 100; ++i) drawn.insert(ConfigDataMgr::GetRandMissionData(MissionType::Sect)->Id);
    EXPECT_EQ(drawn, (std::set<int>{11, 12, 13}));
    EXPECT_EQ(ConfigDataMgr::GetRandMissionData(MissionType::RushJob), nullptr);
}

// Without its table the config query and the random draw return null, but the lookup by id throws.
// An empty table still gives null for the draw, so null there can mean either no table or no rows.
TEST_F(MissionQueriesTest, MissingMissionTables) {
    EXPECT_EQ(ConfigDataMgr::GetMissionConfig(MissionType::Normal), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandMissionData(MissionType::Sect), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetMissionDataById(1, MissionType::Normal), ConfigQueryError);
    Load(ConfigType::NormalMissionConfig, Missions(""));
    EXPECT_EQ(ConfigDataMgr::GetRandMissionData(MissionType::Normal), nullptr);
}

// Row 1 leaves NeedHarmonicCount out and must load with 1, not 0; the table check reports a count
// below 1.
TEST_F(MissionQueriesTest, NewMissionTakesOnePlaceUnlessAuthoredOtherwise) {
    Load(ConfigType::NormalMissionConfig, Missions(R"({"Id": 1}, {"Id": 2, "NeedHarmonicCount": 2})"));
    EXPECT_EQ(ConfigDataMgr::GetMissionDataById(1, MissionType::Normal)->NeedHarmonicCount, 1);
    EXPECT_EQ(ConfigDataMgr::GetMissionDataById(2, MissionType::Normal)->NeedHarmonicCount, 2);
}

// Level 1 has no box entries and falls back to Primary. Level 2 has a single entry without a Rate
// and must still give its Super. Level 3 weighs Middle 0 against High 1, so High is expected each
// time.
TEST_F(MissionQueriesTest, MissionLevelsAndTheirBoxLevels) {
    Load(ConfigType::MissionLvConfig, R"({"MissionLvs": [
        {"Id": 1, "BoxRate": []},
        {"Id": 2, "BoxRate": [{"Lv": "Super"}]},
        {"Id": 3, "BoxRate": [{"Rate": 0, "Lv": "Middle"}, {"Rate": 1, "Lv": "High"}]}]})");
    EXPECT_EQ(ConfigDataMgr::GetMissionLvConfig()->MissionLvs.size(), 3u);
    EXPECT_EQ(ConfigDataMgr::GetMissionLvDataById(9), nullptr);
    // None of the rows sets NeedHarmonics, so this is the default a mission level loads with.
    EXPECT_EQ(ConfigDataMgr::GetMissionLvDataById(2)->NeedHarmonics, 1);
    EXPECT_EQ(ConfigDataMgr::GetRandBoxLvByLvData(*ConfigDataMgr::GetMissionLvDataById(1)),
              RewardBoxLv::Primary);
    EXPECT_EQ(ConfigDataMgr::GetRandBoxLvByLvData(*ConfigDataMgr::GetMissionLvDataById(2)),
              RewardBoxLv::Super);
    // A weight of 0 is skipped; only a roll of exactly the total would give the first entry.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ConfigDataMgr::GetRandBoxLvByLvData(*ConfigDataMgr::GetMissionLvDataById(3)),
                  RewardBoxLv::High);
}

// Takes the table through its three states: missing, where the draw throws; loaded but empty,
// where it returns null; and filled, where it returns rows. Looking up an unknown id in a filled
// table gives null.
TEST_F(MissionQueriesTest, Monsters) {
    EXPECT_EQ(ConfigDataMgr::GetMonsterFightConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandMonsterFightData(), ConfigQueryError);
    Load(ConfigType::MonsterFightConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandMonsterFightData(), nullptr);
    Reload(ConfigType::MonsterFightConfig,
           R"({"BaseItemList": [{"Id": 4, "ClickTimes": 20}, {"Id": 5, "ClickTimes": 30}]})");
    EXPECT_EQ(ConfigDataMgr::GetMonsterFightDataById(5)->ClickTimes, 30);
    EXPECT_EQ(ConfigDataMgr::GetMonsterFightDataById(6), nullptr);
    std::set<int> drawn;
    // Two rows drawn evenly are both seen in 100 draws, but for a chance of about 2 in 2^100.
    for (int i = 0; i < 100; ++i) drawn.insert(ConfigDataMgr::GetRandMonsterFightData()->Id);
    EXPECT_EQ(drawn, (std::set<int>{4, 5}));
}

// The cool-down range belongs to the whole table, not to a job. std::to_string writes a float with
// six decimals, so 10 becomes 10.000000, which is still a valid JSON number. The default range of
// 10 to 20 is in order, so cases about other faults get no line about it.
std::string RushJobs(const std::string& jobs, float minCd = 10, float maxCd = 20) {
    return R"({"BaseItemList": [)" + jobs + R"(], "MinCD": )" + std::to_string(minCd) + R"(, "MaxCD": )" +
           std::to_string(maxCd) + "}";
}

// Its three tiers climb by 10, which leaves room to test scores on, between and above them. It
// also serves as a table without a MonsterFight job.
const std::string kInspiration = R"({"Type": "Inspiration", "RJRewards": [
    {"Type": "Inspiration", "Score": 10, "Des": "low"},
    {"Type": "Inspiration", "Score": 20, "Des": "middle"},
    {"Type": "Inspiration", "Score": 30, "Des": "high"}]})";

// A tier is reached only by a score above its own: 10 is still "none", 11 is "low". The highest
// tier reached wins, so 25 passes 10 and 20 and gives "middle", 30 stays there, and 31 or anything
// more gives "high".
TEST_F(MissionQueriesTest, InspirationLevelTextAndTierByScore) {
    Load(ConfigType::RushJobConfig, RushJobs(kInspiration));
    // Without this text the scores 0 and 10 would show the key behind <NoKey> instead of "none".
    InstallText(kNoLevelKey, "none");
    struct Case {
        int score;
        const char* des;
        int tierScore;  // 0: no tier
    };
    for (Case c :
         {Case{0, "none", 0}, Case{10, "none", 0}, Case{11, "low", 10}, Case{20, "low", 10},
          Case{25, "middle", 20}, Case{30, "middle", 20}, Case{31, "high", 30}, Case{500, "high", 30}}) {
        EXPECT_EQ(ConfigDataMgr::GetInspirationScoreLevelDes(c.score), c.des) << c.score;
        // Null means that no tier was reached. It is compared as 0 below, which works because no
        // tier here has a Score of 0.
        RushJobReward* tier = ConfigDataMgr::GetInspirationReward(c.score);
        EXPECT_EQ(tier ? tier->Score : 0, c.tierScore) << c.score;
    }
}

// No text is installed here, so the fallback shows the bare key behind <NoKey>. When the
// Inspiration job itself is missing the two queries part ways: the level text throws, but the
// reward is still null.
TEST_F(MissionQueriesTest, InspirationWithoutTiersOrWithoutTheRushJob) {
    Load(ConfigType::RushJobConfig, RushJobs(R"({"Type": "Inspiration"})"));
    EXPECT_EQ(ConfigDataMgr::GetInspirationScoreLevelDes(50), std::string("<NoKey>") + kNoLevelKey);
    EXPECT_EQ(ConfigDataMgr::GetInspirationReward(50), nullptr);
    Reload(ConfigType::RushJobConfig, RushJobs(R"({"Type": "Dance"})"));
    EXPECT_THROW(ConfigDataMgr::GetInspirationScoreLevelDes(50), ConfigQueryError);
    EXPECT_EQ(ConfigDataMgr::GetInspirationReward(50), nullptr);
}

// Low has weight 0 and Middle 1, so every roll must give Middle, whose reward is worth 2. The
// level and the rewards are two separate queries, and each is checked on every pass.
TEST_F(MissionQueriesTest, MonsterFightLevelAndRewardsComeFromItsTiers) {
    Load(ConfigType::RushJobConfig, RushJobs(R"({"Type": "MonsterFight", "RJRewards": [
        {"Quality": "Low", "Rate": 0, "Rewards": [{"RewardType": "Money", "Value": 1}]},
        {"Quality": "Middle", "Rate": 1, "Rewards": [{"RewardType": "Money", "Value": 2}]}]})"));
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ConfigDataMgr::GetRandMonsterFightLv(), ThreeQuality::Middle);
        auto* rewards = ConfigDataMgr::GetRandMonsterFightRewards();
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(rewards, nullptr);
        EXPECT_EQ(rewards->at(0).Value, 2);
    }
    // Asking by quality ignores the weights: Low can never be rolled here, yet its reward of 1 is
    // returned. High has no tier and gives null.
    EXPECT_EQ(ConfigDataMgr::GetMonsterFightRewardsByQua(ThreeQuality::Low)->at(0).Value, 1);
    EXPECT_EQ(ConfigDataMgr::GetMonsterFightRewardsByQua(ThreeQuality::High), nullptr);
}

// A job without tiers falls back to Low for the level and to null for both reward queries. Without
// the job all three throw, unlike GetInspirationReward, which returns null in that case.
TEST_F(MissionQueriesTest, MonsterFightWithoutTiersOrWithoutTheRushJob) {
    Load(ConfigType::RushJobConfig, RushJobs(R"({"Type": "MonsterFight"})"));
    EXPECT_EQ(ConfigDataMgr::GetRandMonsterFightLv(), ThreeQuality::Low);
    EXPECT_EQ(ConfigDataMgr::GetRandMonsterFightRewards(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetMonsterFightRewardsByQua(ThreeQuality::Low), nullptr);
    Reload(ConfigType::RushJobConfig, RushJobs(kInspiration));
    EXPECT_THROW(ConfigDataMgr::GetRandMonsterFightLv(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandMonsterFightRewards(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetMonsterFightRewardsByQua(ThreeQuality::Low), ConfigQueryError);
}

// Asking for a type throws while the table is missing, but returns null once the table is loaded
// without a job of that type, as with Dance before and after the load.
TEST_F(MissionQueriesTest, RushJobsByTypeAndTheirCoolDown) {
    EXPECT_EQ(ConfigDataMgr::GetRushJobConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRushJobDataByType(RushJobType::Dance), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandRushJobCd(), ConfigQueryError);
    Load(ConfigType::RushJobConfig,
         RushJobs(R"({"Type": "Archery", "Name": "first", "archeryMisData": {"Birds": [
                        {"BirdQuality": "Red", "Count": 2}]}},
                     {"Type": "Archery", "Name": "second"})"));
    auto archery = ConfigDataMgr::GetRushJobDataByType(RushJobType::Archery);
    ASSERT_NE(archery, nullptr);
    // Two rows are of type Archery, and the lookup returns the first in table order.
    EXPECT_EQ(archery->Name, "first");
    EXPECT_EQ(archery->archeryMisData.Birds.at(0).Count, 2);
    EXPECT_EQ(ConfigDataMgr::GetRushJobDataByType(RushJobType::Dance), nullptr);
    // Both ends count as valid results. The draws only show that the value stays in the range, not
    // how it is spread.
    for (int i = 0; i < 50; ++i) {
        float cd = ConfigDataMgr::GetRandRushJobCd();
        EXPECT_GE(cd, 10);
        EXPECT_LE(cd, 20);
    }
    // With equal ends the result must be exactly 15. The job list is empty, so the cool-down does
    // not depend on there being any jobs.
    Reload(ConfigType::RushJobConfig, RushJobs("", 15, 15));
    EXPECT_EQ(ConfigDataMgr::GetRandRushJobCd(), 15);
}

// An empty expected list means that the table must pass without any problem.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

// Takes its parameter through WithParamInterface because MissionQueriesTest already derives from
// GoogleTest's Test; TestWithParam would bring in a second one.
class MissionTableCheckTest : public MissionQueriesTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(MissionTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    // Compares the whole list in order, so an extra problem fails a case just as a missing one
    // does.
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// Leaves out Inspiration on purpose: a case that appends its own gets it at index 3, the
// BaseItemList[3] of the expected lines.
const std::string kEveryGame = R"({"Type": "MonsterFight"}, {"Type": "Dance"}, {"Type": "Archery"})";

// A level range may hold one level (2 to 2), but not run backwards (3 to 2). An Inspiration tier
// is reachable if a multiple of 40 lies above its Score and not above the next tier's. Between 10
// and 30 there is none, so the first is reported, while 40 reaches the second. With 400, 400, 200
// the tiers at 400 have no room, but 240 reaches the last, which is reported only for not
// climbing. Birds are added up over the rows: 8 and 1 make 9.
INSTANTIATE_TEST_SUITE_P(
    Tables, MissionTableCheckTest,
    ::testing::Values(
        CheckCase{"sound missions", ConfigType::SectMissionConfig, kSectMissions, {}},
        CheckCase{"a second row of an id, an empty level range and no place",
                  ConfigType::NormalMissionConfig,
                  Missions(R"({"Id": 1, "MinLv": 2, "MaxLv": 2}, {"Id": 1, "MinLv": 3, "MaxLv": 2},
                              {"Id": 2, "NeedHarmonicCount": 0})"),
                  {"NormalMissionConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]",
                   "NormalMissionConfig: BaseItemList[1].MaxLv: below MinLv",
                   "NormalMissionConfig: BaseItemList[2].NeedHarmonicCount: below 1"}},
        CheckCase{"a second mission level of an id",
                  ConfigType::MissionLvConfig,
                  R"({"MissionLvs": [{"Id": 1}, {"Id": 1}]})",
                  {"MissionLvConfig: MissionLvs[1].Id: 1 is already the Id of MissionLvs[0]"}},
        CheckCase{"a second monster of an id",
                  ConfigType::MonsterFightConfig,
                  R"({"BaseItemList": [{"Id": 3}, {"Id": 3}]})",
                  {"MonsterFightConfig: BaseItemList[1].Id: 3 is already the Id of BaseItemList[0]"}},
        CheckCase{"every game, rising scores the game can reach",
                  ConfigType::RushJobConfig,
                  RushJobs(kEveryGame + R"(, {"Type": "Inspiration", "RJRewards": [{"Score": 0},
                      {"Score": 200, "Rewards": [{"RewardType": "ExpIncSpeed", "Value": 0.1}]},
                      {"Score": 440}]})"),
                  {}},
        CheckCase{"a game without its rush job and a cool-down range upside down",
                  ConfigType::RushJobConfig,
                  RushJobs(R"({"Type": "MonsterFight"}, {"Type": "Archery"})", 30, 20),
                  {"RushJobConfig: BaseItemList: no rush job of Type Dance",
                   "RushJobConfig: BaseItemList: no rush job of Type Inspiration",
                   "RushJobConfig: MaxCD: below MinCD"}},
        CheckCase{
            "inspiration scores that do not climb",
            ConfigType::RushJobConfig,
            RushJobs(kEveryGame + R"(, {"Type": "Inspiration", "RJRewards": [
                      {"Score": 0}, {"Score": 400}, {"Score": 400}, {"Score": 200}]})"),
            {"RushJobConfig: BaseItemList[3].RJRewards[1].Score: no score of the game (multiples of 40 up "
             "to 1120) reaches this tier",
             "RushJobConfig: BaseItemList[3].RJRewards[2].Score: not above the tier before it",
             "RushJobConfig: BaseItemList[3].RJRewards[2].Score: no score of the game (multiples of 40 up "
             "to 1120) reaches this tier",
             "RushJobConfig: BaseItemList[3].RJRewards[3].Score: not above the tier before it"}},
        CheckCase{
            "inspiration tiers in percent and in scores the game skips",
            ConfigType::RushJobConfig,
            RushJobs(kEveryGame + R"(, {"Type": "Inspiration", "RJRewards": [
                      {"Score": 10, "Rewards": [{"RewardType": "ExpIncSpeed", "Value": 10}]},
                      {"Score": 30, "Rewards": [{"RewardType": "ExpIncSpeed", "Value": 30}]}]})"),
            {"RushJobConfig: BaseItemList[3].RJRewards[0].Score: no score of the game (multiples of 40 up "
             "to 1120) reaches this tier",
             "RushJobConfig: BaseItemList[3].RJRewards[0].Rewards[0].Value: an experience speed is a "
             "fraction (0.1 is 10 %)",
             "RushJobConfig: BaseItemList[3].RJRewards[1].Rewards[0].Value: an experience speed is a "
             "fraction (0.1 is 10 %)"}},
        CheckCase{
            "a dance without weights and more birds than targets",
            ConfigType::RushJobConfig,
            RushJobs(R"({"Type": "MonsterFight"}, {"Type": "Inspiration"},
                      {"Type": "Dance", "RJRewards": [{"Rate": 0}, {"Rate": 0}]},
                      {"Type": "Archery", "archeryMisData": {"Birds": [{"BirdQuality": "White", "Count": 8},
                                                                       {"BirdQuality": "Blue", "Count": 1}]}})"),
            {"RushJobConfig: BaseItemList[2].RJRewards: every Rate is 0, so the lowest tier always pays",
             "RushJobConfig: BaseItemList[3].archeryMisData.Birds: 9 birds, the game flies 8, so the later "
             "ones never appear"}}));

// The sets as the game loads them.
class RealMissionTablesTest : public MissionQueriesTest, public ::testing::WithParamInterface<const char*> {};

// Loads one real content folder and checks what the small tables cannot: that the authored rows
// leave no player without missions and no game without its data.
TEST_P(RealMissionTablesTest, LoadWithoutErrorsAndOfferEveryPlayerAMission) {
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam()), Schema()));

    // Every practice level (0 to 11), cloud level (0 to 9) and stand point is offered odd jobs and, in a
    // sect of any rank, sect missions, more than one of each so that a batch can fill the board.
    for (int lv = 0; lv <= 11; ++lv) {
        for (int cloudLv = 0; cloudLv <= 9; ++cloudLv) {
            for (StandPoint sp :
                 {StandPoint::Justice, StandPoint::Normal, StandPoint::Evil, StandPoint::Rand}) {
                player.highLv = lv;
                player.hasSect = false;
                EXPECT_GE(PickedIds(MissionType::Normal, sp, cloudLv).size(), 3u)
                    << "level " << lv << ", cloud level " << cloudLv << ", stand point "
                    << static_cast<int>(sp);
                // Must be set before the sect draw, since without a sect the rank is ignored and
                // missions of every rank would count.
                player.hasSect = true;
                // The lowest rank gets the fewest missions, so three at Five means at least three
                // at every higher rank.
                player.sectRank = SectLv::Five;
                EXPECT_GE(PickedIds(MissionType::Sect, sp, cloudLv).size(), 3u)
                    << "level " << lv << ", cloud level " << cloudLv << ", stand point "
                    << static_cast<int>(sp);
            }
        }
    }
    // Each stand point has missions of its own, and the higher cloud levels and sect ranks add more.
    for (MissionType type : {MissionType::Normal, MissionType::Sect}) {
        std::set<int> sides, clouds, ranks;
        for (const auto& m : ConfigDataMgr::GetMissionConfig(type)->BaseItemList) {
            sides.insert(static_cast<int>(m->MissionStandPoint));
            clouds.insert(m->CloudLv);
            ranks.insert(static_cast<int>(m->SectLv));
            EXPECT_FALSE(m->Name.empty()) << m->Id;
            EXPECT_FALSE(m->MainRewards.empty()) << m->Id;
            // The type is written in the row itself, so a mission filed in the wrong table shows
            // up here.
            EXPECT_EQ(m->MissionType, type) << m->Id;
        }
        // Exactly three sides: a missing one fails, and so would a row marked with a fourth value
        // such as Rand.
        EXPECT_EQ(sides.size(), 3u);
        EXPECT_GT(clouds.size(), 1u);
        // Ranks are gathered for both kinds, but are required to differ only for sect missions,
        // the ones the picker filters by rank.
        if (type == MissionType::Sect) {
            EXPECT_GT(ranks.size(), 1u);
        }
    }

    for (RushJobType type :
         {RushJobType::MonsterFight, RushJobType::Dance, RushJobType::Inspiration, RushJobType::Archery}) {
        auto job = ConfigDataMgr::GetRushJobDataByType(type);
        // Fatal, because the job is read on the next line; the lookup returns null when the table
        // has no job of the type.
        ASSERT_NE(job, nullptr) << static_cast<int>(type);
        EXPECT_FALSE(job->RJRewards.empty()) << static_cast<int>(type);
    }
    for (ThreeQuality q : {ThreeQuality::Low, ThreeQuality::Middle, ThreeQuality::High})
        EXPECT_NE(ConfigDataMgr::GetMonsterFightRewardsByQua(q), nullptr) << static_cast<int>(q);
    EXPECT_FALSE(ConfigDataMgr::GetRushJobDataByType(RushJobType::Archery)->archeryMisData.Birds.empty());
    // 1000 is within the game's top score of 1120, so a strong round has to earn a tier. The query
    // gives null if even the lowest tier starts at 1000 or more.
    EXPECT_NE(ConfigDataMgr::GetInspirationReward(1000), nullptr);
    EXPECT_NE(ConfigDataMgr::GetRandMonsterFightData(), nullptr);
    EXPECT_NE(ConfigDataMgr::GetMissionLvDataById(1), nullptr);
}

// Runs the whole test once for each text set, so a row broken in just one of them is reported
// under that set.
INSTANTIATE_TEST_SUITE_P(Sets, RealMissionTablesTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
