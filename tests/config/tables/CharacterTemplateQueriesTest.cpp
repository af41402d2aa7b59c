// The character-template, cloud-game, archery, special-role and weather queries over the growth test
// set (content/test/config-growth). Properties relied on: templates 0 and 1 are Friends (0 with level
// data weighing 0 for +5 and 2 for -1, 1 without any), 2 an Enemy (+3), 3 a Mother, 4 of no
// relationship (3 and 4 of the Enemy role, as roam enemies). Cloud game 2 ends WinNormal ("normal-first",
// then "normal-second") and Lose; game 3 has bands 0 ("fail"), 100 and 200, MinWinScore 50 and CloudLv 42;
// game 4 has only a band of 100. Cloud-game events for cloud levels 3, 4 ("open-4", then "open-4-later"); aim
// events "aim-1", "aim-2". Special roles (27, Female), (27, Male), (31, Female). Weathers 1 Sunny, 2
// Rainstorm, 4 BloodMoon, 5 Sunny.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "config/model/ConfigQueryError.h"
#include "config/tables/ArcherySuccessConfig.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "config/tables/CloudGameRewardConfig.h"
#include "config/tables/EnvironmentConfig.h"
#include "config/tables/PayingRoleConfig.h"
#include "engine/core/Log.h"
#include "tests/config/tables/GrowthSetTest.h"

namespace growth_tests {
namespace {

// Runs the ConfigDataMgr queries against the loaded growth tables and, in several tests, against a
// table swapped in through OnlyTable. Queries with a random result are called in a loop and their
// ids gathered in a set, so a test states both what can come out and what can't. The
// portrait-number and weather queries also depend on the fixture's context, which a test fills
// before it draws. After OnlyTable the loaded rows are no longer found, so checks on them come
// earlier in the same test.
class CharacterTemplateQueriesTest : public GrowthSetTest {};

TEST_F(CharacterTemplateQueriesTest, TemplateByIdAndRelationshipNamesLoadIncludingNone) {
    ASSERT_NE(ConfigDataMgr::GetCharacterTemplateConfig(), nullptr);
    CharacterTemplateData* enemy = ConfigDataMgr::GetCharacterDataById(2);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Type, RelationshipType::Enemy);
    EXPECT_EQ(enemy->Role, RoleType::Enemy);
    // Row 4 exists but carries no relationship, which is different from id 9, where there is no
    // row and the lookup gives null.
    EXPECT_EQ(ConfigDataMgr::GetCharacterDataById(4)->Type, RelationshipType::None);
    EXPECT_EQ(ConfigDataMgr::GetCharacterDataById(3)->Sex, SexType::Female);
    EXPECT_EQ(ConfigDataMgr::GetCharacterDataById(9), nullptr);
}

TEST_F(CharacterTemplateQueriesTest, RandomTemplateOfARelationship) {
    struct Case {
        RelationshipType type;
        std::set<int> ids;
    };
    // Template 3 is a Mother and so must not turn up under None, although it shares the Enemy role
    // with 4. SectMate has no template at all.
    const Case cases[] = {{RelationshipType::Friend, {0, 1}},
                          {RelationshipType::Enemy, {2}},
                          {RelationshipType::None, {4}},
                          {RelationshipType::SectMate, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) {
            // Both queries are held to the same expected set, so they have to agree on which
            // templates qualify.
            for (CharacterTemplateData* t : {ConfigDataMgr::GetRandCharacterDataByType(c.type),
                                             ConfigDataMgr::GetTemplateByRelationshipType(c.type)}) {
                // Null is accepted only where no id is expected. It isn't recorded, so for
                // SectMate the comparison below is between two empty sets.
                if (t)
                    seen.insert(t->Id);
                else
                    EXPECT_TRUE(c.ids.empty());
            }
        }
        // Equality works both ways: no foreign id was drawn, and each expected one came up at
        // least once in the 200 calls.
        EXPECT_EQ(seen, c.ids);
    }
}

TEST_F(CharacterTemplateQueriesTest, LevelDifferenceIsAWeightedPick) {
    for (int i = 0; i < 100; ++i) {
        // The +5 entry weighs 0 and is never drawn.
        EXPECT_EQ(ConfigDataMgr::GetLvDiffer(ConfigDataMgr::GetCharacterDataById(0)), -1);
        // Template 2 has the single entry +3, so its draw has one possible outcome.
        EXPECT_EQ(ConfigDataMgr::GetLvDiffer(ConfigDataMgr::GetCharacterDataById(2)), 3);
    }
    // A template without level data and a null template both give 0, so the result of a failed
    // lookup can be passed straight in.
    EXPECT_EQ(ConfigDataMgr::GetLvDiffer(ConfigDataMgr::GetCharacterDataById(1)), 0);
    EXPECT_EQ(ConfigDataMgr::GetLvDiffer(nullptr), 0);
}

TEST_F(CharacterTemplateQueriesTest, CloudRewardRowsAreFoundByIdNotByCloudLv) {
    ASSERT_NE(ConfigDataMgr::GetCloudRewardConfig(), nullptr);
    ASSERT_NE(ConfigDataMgr::GetCloudRewardConfigByCloudLv(3), nullptr);
    // Row 3 carries CloudLv 42, which tells the two keys apart: 3 finds the row, while 42 finds
    // nothing.
    EXPECT_EQ(ConfigDataMgr::GetCloudRewardConfigByCloudLv(3)->CloudLv, 42);
    EXPECT_EQ(ConfigDataMgr::GetCloudRewardConfigByCloudLv(42), nullptr);
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetCloudGameRewardMinScore(3), 50);
    // For an id without a row this query throws where the row lookup returns null, so a caller
    // can't test the score for a missing row.
    EXPECT_THROW(ConfigDataMgr::GetCloudGameRewardMinScore(42), ConfigQueryError);
}

TEST_F(CharacterTemplateQueriesTest, ScoreBands) {
    struct Case {
        int game;
        int score;
        bool revert;
        const char* guid;  // null: nothing
    };
    // Without revert, the last band whose score is reached wins, bound included: 150 reaches 100
    // but not 200, and 100 itself gives "band-100". Game 3's band 0 is what remains when no other
    // fits: 250 reverted finds no band of at least 250 and gives "fail". Game 4 has no such band,
    // so 50 gives null. A score of 50 equals game 3's MinWinScore and still yields "fail", so that
    // field doesn't steer the choice.
    const Case cases[] = {
        {3, 250, false, "band-200"},  // the later of the two bands reached
        {3, 150, false, "band-100"}, {3, 100, false, "band-100"}, {3, 50, false, "fail"},
        {3, 150, true, "band-200"},  // among the bands at least the score, the last listed
        {3, 100, true, "band-200"},  {3, 250, true, "fail"},      {4, 50, false, nullptr},
        {4, 100, false, "only-100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + "/" + std::to_string(c.score) + (c.revert ? " reverted" : ""));
        CloudGameRewardPart* part = ConfigDataMgr::GetCloudGameRewardPartByScore(c.game, c.score, c.revert);
        // Null is the right answer for these cases, so the loop moves on before the ASSERT_NE
        // below, which would fail on it.
        if (!c.guid) {
            EXPECT_EQ(part, nullptr);
            continue;
        }
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->RewardEventGuid, c.guid);
    }
}

TEST_F(CharacterTemplateQueriesTest, ScoreBandOfAGameWithoutARowLogsAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(ConfigDataMgr::GetCloudGameRewardPartByScore(99, 100, false), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "获取奖励配置为空，检查配置表和当前重天等级"))
        << log.Dump();
    // The line from the first call has to go, or the check that a successful lookup logs nothing
    // would see it.
    log.Clear();
    ConfigDataMgr::GetCloudGameRewardPartByScore(3, 100, false);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(CharacterTemplateQueriesTest, EndingPartsOfCloudGameTwo) {
    ASSERT_NE(ConfigDataMgr::GetCloudGameRewardPart2(GameEndType::WinNormal), nullptr);
    // Two parts share the ending WinNormal, and the one listed first is returned.
    EXPECT_EQ(ConfigDataMgr::GetCloudGameRewardPart2(GameEndType::WinNormal)->RoamEventGuid, "normal-first");
    EXPECT_EQ(ConfigDataMgr::GetCloudGameRewardPart2(GameEndType::Lose)->RoamEventGuid, "lose");
    // An ending without a part gives null as long as row 2 exists. Once the row itself is gone, as
    // after the table swap below, the same query throws.
    EXPECT_EQ(ConfigDataMgr::GetCloudGameRewardPart2(GameEndType::WinJustice), nullptr);
    auto table = OnlyTable<CloudGameRewardConfig>();
    EXPECT_THROW(ConfigDataMgr::GetCloudGameRewardPart2(GameEndType::Lose), ConfigQueryError);
}

TEST_F(CharacterTemplateQueriesTest, CloudGameEventOfTheNextCloudLevelAndAimEvents) {
    ASSERT_NE(ConfigDataMgr::GetCloudGameEventDataByCloudLv(3), nullptr);
    // The argument is the current cloud level and the event sought is that of the next: 3 looks
    // for level 4, where "open-4" is listed before "open-4-later". 4 looks for level 5, which has
    // no event, and gives null.
    EXPECT_EQ(ConfigDataMgr::GetCloudGameEventDataByCloudLv(3)->CloudGameEventGuid, "open-4");
    EXPECT_EQ(ConfigDataMgr::GetCloudGameEventDataByCloudLv(2)->CloudGameEventGuid, "open-3");
    EXPECT_EQ(ConfigDataMgr::GetCloudGameEventDataByCloudLv(4), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetAimEventGuidList(), (std::vector<std::string>{"aim-1", "aim-2"}));
    OnlyTable<CloudGameRewardConfig>();
    // With no rows left the aim list is simply empty, unlike the ending query, which throws in the
    // same state.
    EXPECT_TRUE(ConfigDataMgr::GetAimEventGuidList().empty());
}

TEST_F(CharacterTemplateQueriesTest, ArcheryUnlocksAreTheTablesOwnList) {
    auto table = ConfigDataMgr::GetArcherySuccessConfig();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ArcheryRewards.size(), 1u);
    std::vector<ArcheryUnlockPart>& unlocks = ConfigDataMgr::GetArcheryUnlockData();
    // Comparing addresses shows that the query hands out the table's own vector and not a copy. A
    // change made through the reference would therefore change the table.
    EXPECT_EQ(&unlocks, &table->LvDatas);
    ASSERT_EQ(unlocks.size(), 2u);
    EXPECT_EQ(unlocks[0].UnlockEquip, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(unlocks[1].UnlockSuperEquip, (std::vector<int32_t>{9}));
}

TEST_F(CharacterTemplateQueriesTest, SpecialRolesByPortraitAndSex) {
    ASSERT_NE(ConfigDataMgr::GetPayingRoleConfig(), nullptr);
    // Portrait 27 has a row for each sex, so the number alone doesn't identify a role. For 31 only
    // the female row exists, and asking for the male one gives null.
    EXPECT_EQ(ConfigDataMgr::GetPayingRoleDataByNum(27, SexType::Male)->Id, 2);
    EXPECT_EQ(ConfigDataMgr::GetPayingRoleDataByNum(27, SexType::Female)->Id, 1);
    EXPECT_EQ(ConfigDataMgr::GetPayingRoleDataByNum(31, SexType::Male), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetPayingRoleStoryEventGuidById(31, SexType::Female), "story-31-female");
    // The message is checked as well as the type, hence the try block. It names both parts of the
    // key, 31 and Male, for the pair that GetPayingRoleDataByNum answers with null.
    try {
        ConfigDataMgr::GetPayingRoleStoryEventGuidById(31, SexType::Male);
        FAIL() << "no error";
    } catch (const ConfigQueryError& e) {
        EXPECT_STREQ(e.what(), "PayingRoleConfig has no role 31 (Male)");
    }
    // This check takes the number alone, so 31 counts although it has a row for just one sex.
    EXPECT_TRUE(ConfigDataMgr::JudgeIsPayingRoleCharacter(31));
    EXPECT_TRUE(ConfigDataMgr::JudgeIsPayingRoleCharacter(27));
    EXPECT_FALSE(ConfigDataMgr::JudgeIsPayingRoleCharacter(29));
}

TEST_F(CharacterTemplateQueriesTest, RandomSpecialRoleNeedsRows) {
    std::set<int> seen;
    // The result is used without a null check because an empty table makes the query throw, as
    // tested below. If the three rows are equally likely, 200 draws practically can't miss one.
    for (int i = 0; i < 200; ++i) seen.insert(ConfigDataMgr::GetRandPayingRoleData()->Id);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    OnlyTable<PayingRoleConfig>();
    EXPECT_THROW(ConfigDataMgr::GetRandPayingRoleData(), ConfigQueryError);
}

TEST_F(CharacterTemplateQueriesTest, PortraitNumbersSkip28To30) {
    struct Case {
        int roleCount;
        std::size_t distinct;
        int highest;
    };
    // Numbers run from 0 to roleCount - 1 with 28, 29 and 30 left out. A count of 33 gives 0 to
    // 32, less three, so 30 values up to 32. Counts 30 and 29 both end at 27 with 28 values. A
    // count of 0 still yields 0.
    const Case cases[] = {{33, 30, 32}, {30, 28, 27}, {29, 28, 27}, {1, 1, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roleCount);
        context.roleCount = c.roleCount;
        std::set<int> seen;
        // With up to 30 possible values, a number has to be drawn often enough that none is missed
        // by chance.
        for (int i = 0; i < 2000; ++i) {
            int n = ConfigDataMgr::GetRandRoleNum();
            EXPECT_TRUE(n < 28 || n > 30) << n;
            seen.insert(n);
        }
        EXPECT_EQ(seen.size(), c.distinct);
        // The set is ordered, so its last element is the highest number drawn.
        EXPECT_EQ(*seen.rbegin(), c.highest);
    }
}

TEST_F(CharacterTemplateQueriesTest, WeatherById) {
    ASSERT_NE(ConfigDataMgr::GetEnvironmentConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetEnvironmentConfig()->WeatherPowerParts.size(), 3u);
    auto bloodMoon = ConfigDataMgr::GetEnvironmentDataById(4);
    ASSERT_NE(bloodMoon, nullptr);
    EXPECT_EQ(bloodMoon->WeatherType, WeatherType::BloodMoon);
    ASSERT_EQ(bloodMoon->Buffs.size(), 1u);
    EXPECT_EQ(bloodMoon->Buffs[0].DuraType, DurationType::Forever);
    // Id 3 is a gap between 2 and 4. Taken as a position in the list of four it would hit a row,
    // so null shows that the lookup goes by Id.
    EXPECT_EQ(ConfigDataMgr::GetEnvironmentDataById(3), nullptr);
}

TEST_F(CharacterTemplateQueriesTest, NextWeatherIsDrawnByThePlayersWeights) {
    struct Case {
        const char* what;
        bool isDif;
        int sunny, rainstorm, bloodMoon;
        std::set<int> ids;
    };
    // Both Sunny rows, 1 and 5, take the Sunny weight. In the first case the weights are 60, 0, 5
    // and 60, so BloodMoon has 5 of 125, enough to turn up in 300 draws. With isDif set, row 1
    // drops out but 5 stays: the exclusion goes by id, not by weather type.
    const Case cases[] = {
        {"a weight of 0 is never drawn", false, 60, 0, 5, {1, 4, 5}},
        {"never the current weather", true, 60, 0, 5, {4, 5}},
        {"every weight 0: the first candidate", true, 0, 0, 0, {2}},
        {"only the one weighed", true, 0, 0, 7, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context.environmentId = 1;
        // Sunny is listed twice and the first entry counts. If the 1000 were used, weather 5 would
        // also be drawn in the last case, where BloodMoon alone has a weight.
        context.envPowerList = {{WeatherType::Sunny, c.sunny},
                                {WeatherType::Rainstorm, c.rainstorm},
                                {WeatherType::BloodMoon, c.bloodMoon},
                                {WeatherType::Sunny, 1000}};
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(ConfigDataMgr::GetRandEnvironment(c.isDif)->Id);
        EXPECT_EQ(seen, c.ids);
    }
}

TEST_F(CharacterTemplateQueriesTest, NextWeatherNeedsAWeightForEveryCandidateAndACandidate) {
    context.envPowerList = {{WeatherType::Sunny, 10}};
    // Rainstorm and BloodMoon have no entry in the list. A missing weight is an error and isn't
    // treated as 0.
    EXPECT_THROW(ConfigDataMgr::GetRandEnvironment(false), ConfigQueryError);
    auto table = OnlyTable<EnvironmentConfig>();
    auto only = std::make_shared<EnvironmentData>();
    only->Id = 1;
    only->WeatherType = WeatherType::Sunny;
    table->BaseItemList.push_back(only);
    context.environmentId = 1;
    // The sole row is also the current weather, so excluding it leaves no candidate and gives
    // null. Without the exclusion that same object comes back, using the Sunny weight of 10 set
    // above.
    EXPECT_EQ(ConfigDataMgr::GetRandEnvironment(true), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandEnvironment(false), only);
    // This has to come last, since the earlier checks need the context. Without one the draw
    // throws even though the table still has a usable row.
    Halvoran::Config::IConfigQueryContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandEnvironment(false), ConfigQueryError);
}

}  // namespace
}  // namespace growth_tests
