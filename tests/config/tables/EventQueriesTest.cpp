// The event queries and trigger rules on small inline tables, and the game's own event rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigLoader.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/tables/EventConfig.h"
#include "config/tables/EventTables.h"
#include "config/tables/IEventQueryContext.h"
#include "engine/core/GameObject.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {
namespace {

using namespace Halvoran::Config;
using Halvoran::ConfigDataMgr;

// Stands in for the running game: the event queries read the player and the battle through the
// installed context, and tests steer them by setting the public fields.
class FakeEventContext : public IEventQueryContext {
public:
    // Construction installs the object, so the queries see it without any setup call in the tests.
    FakeEventContext() { Install(this); }
    ~FakeEventContext() override {
        // Uninstalls only itself. If a test has put another context or null in place, that choice
        // is left alone; otherwise the queries would keep a pointer to a destroyed object.
        if (Current() == this) Install(nullptr);
    }
    // A copy made by the compiler would not run Install, so changing its fields would have no
    // effect on the queries.
    FakeEventContext(const FakeEventContext&) = delete;
    FakeEventContext& operator=(const FakeEventContext&) = delete;

    double TotalLifeTime() const override { return totalLifeTime; }
    int HighLv() const override { return highLv; }
    bool IsInBattle() const override { return inBattle; }
    double BattleTime() const override { return battleTime; }
    bool HasRightLeader() const override { return hasRightLeader; }
    // Only Hp has a value, and any other attribute reads 0. Every role other than Enemy is
    // answered with the player's figure.
    double CurValue(RoleType role, AttributeType type) const override {
        if (type != AttributeType::Hp) return 0;
        return role == RoleType::Enemy ? enemyHp : playerHp;
    }
    // The limits start at 100, so in these tests an HP value reads directly as a percentage: 10 of
    // 100 is the ratio 0.1.
    double CurHpLimit(RoleType role) const override {
        return role == RoleType::Enemy ? enemyHpLimit : playerHpLimit;
    }

    // The starting state is a player of age 0 outside battle, both sides at full HP and an
    // opposing leader present. A test sets only the fields its rule depends on.
    double totalLifeTime = 0;
    int highLv = 0;
    bool inBattle = false;
    double battleTime = 0;
    bool hasRightLeader = true;
    double playerHp = 100, playerHpLimit = 100, enemyHp = 100, enemyHpLimit = 100;
};

// Fixture over the event tables. Its context member is built with the fixture, so it is installed
// before a test body starts and each test gets the default state again.
class EventQueriesTest : public TableGroupTest<&RegisterEventTables> {
protected:
    // The event table of these rows.
    void LoadEvents(const std::string& rows) {
        // Takes the rows without the surrounding list. Several rows are separated by commas, with
        // none after the last.
        Load(ConfigType::EventConfig, R"({"BaseItemList": [)" + rows + "]}");
    }
    static std::vector<std::string> ProblemsOf(const std::string& rows) {
        // The base name must be spelled out, because this one-argument function hides the
        // inherited one that takes the table type.
        return TableGroupTest::ProblemsOf(ConfigType::EventConfig, R"({"BaseItemList": [)" + rows + "]}");
    }

    // A single row of the given JSON body, judged through the query.
    bool Judge(const std::string& row, std::string* tip = nullptr) {
        // Clearing first lets one test judge many rows in turn, each as the only row of the table.
        ConfigStore::Clear();
        LoadEvents(row);
        // The row must carry Id 1. The returned pointer is kept in a local so that the row stays
        // held while it is judged through a raw pointer.
        auto data = ConfigDataMgr::GetEventItemDataById(1);
        // ASSERT_NE cannot be used in a function that returns a value. If the row is absent, the
        // judgement below throws on null instead of reading it.
        EXPECT_NE(data, nullptr);
        return ConfigDataMgr::JudgeEventMeetConditions(data.get(), tip);
    }

    FakeEventContext ctx;
};

// The target is an age of 100. The cases below pass at 99.9 and 100.1 and fail at 100.2, so the
// trigger still counts shortly after its time.
const char* kUntil = R"({"Id": 1, "Type": "UntilTrigger", "Conditions": {"TriggerTime": 100}})";

TEST_F(EventQueriesTest, SimpleTriggerKindsFollowThePlayerAndTheBattle) {
    struct Case {
        const char* what;
        std::string row;
        double life;
        int lv;
        bool battle;
        bool expected;
    };
    // The level must match exactly: a need of 3 fires at level 3 and not at 4. A Normal row fires
    // only outside battle, while the Death row fires even during one.
    const std::vector<Case> cases = {
        {"normal outside battle", R"({"Id": 1, "Type": "Normal"})", 0, 0, false, true},
        {"normal in battle", R"({"Id": 1, "Type": "Normal"})", 0, 0, true, false},
        {"until within 0.1 year", kUntil, 100.1, 0, false, true},
        {"until just before", kUntil, 99.9, 0, false, true},
        {"until past 0.1 year", kUntil, 100.2, 0, false, false},
        {"level reached", R"({"Id": 1, "Type": "PlayerLvTrigger", "Conditions": {"HighLvNeed": 3}})", 0, 3,
         false, true},
        {"level other", R"({"Id": 1, "Type": "PlayerLvTrigger", "Conditions": {"HighLvNeed": 3}})", 0, 4,
         false, false},
        {"later kinds always", R"({"Id": 1, "Type": "Death"})", 0, 0, true, true},
    };
    // The state is written before Judge because the query reads the context at the moment of the
    // call.
    for (const Case& c : cases) {
        ctx.totalLifeTime = c.life;
        ctx.highLv = c.lv;
        ctx.inBattle = c.battle;
        EXPECT_EQ(Judge(c.row), c.expected) << c.what;
    }
}

TEST_F(EventQueriesTest, AttrTriggerFiresWhenNoValueLiesInItsRange) {
    // With no conditions listed only the battle state matters: the row fires outside battle and
    // not inside.
    EXPECT_TRUE(Judge(R"({"Id": 1, "Type": "AttrTrigger"})"));
    ctx.inBattle = true;
    EXPECT_FALSE(Judge(R"({"Id": 1, "Type": "AttrTrigger"})"));
    ctx.inBattle = false;
    // The range works the opposite way from the battle conditions further down: a value inside 0
    // to 50 stops the event, so 60 fires and 40 does not.
    const std::string hp =
        R"({"Id": 1, "Type": "AttrTrigger", "Conditions": {"AttrConditions": [{"AttributeType": "Hp",
            "ConditionRange": {"MinValue": 0, "MaxValue": 50}}]}})";
    ctx.playerHp = 60;
    EXPECT_TRUE(Judge(hp));
    ctx.playerHp = 40;
    EXPECT_FALSE(Judge(hp));
    ctx.playerHp = 50;
    EXPECT_FALSE(Judge(hp)) << "both ends of the range lie inside";
}

// Builds a battle row from a probability and a comma-separated condition list, which may be empty.
// std::to_string writes six decimals, so 0.25 becomes 0.250000 and is still read as exactly 0.25.
std::string BattleRow(float probability, const std::string& conditions) {
    return R"({"Id": 1, "Type": "BattleTrigger", "Probability": )" + std::to_string(probability) +
           R"(, "Conditions": {"BatEventConditions": [)" + conditions + "]}}";
}
// With IsPercent the current value is divided by its limit before the range is tested, so 10 of
// 100 gives 0.1, inside 0 to 0.5. It is a std::string so that tests can join conditions with +.
const std::string kPlayerLowHp =
    R"({"Type": "Attribute", "RoleType": "Player", "AttrConditionData": {"AttributeType": "Hp",
        "IsPercent": true, "ConditionRange": {"MinValue": 0, "MaxValue": 0.5}}})";
// The same test for the enemy, which also depends on an opposing leader being present.
const std::string kEnemyLowHp =
    R"({"Type": "Attribute", "RoleType": "Enemy", "AttrConditionData": {"AttributeType": "Hp",
        "IsPercent": true, "ConditionRange": {"MinValue": 0, "MaxValue": 0.5}}})";

// The chance check passes with exactly the row's probability: 0 never, 1 always.
TEST_F(EventQueriesTest, BattleTriggerPassesWithExactlyItsProbability) {
    // The ratio 0.1 satisfies the HP condition in all three parts, so only the chance decides.
    ctx.playerHp = 10;
    LoadEvents(BattleRow(0, kPlayerLowHp));
    // The row is fetched once and judged directly. Going through Judge would reload the table on
    // each of the 2000 rounds.
    auto never = ConfigDataMgr::GetEventItemDataById(1);
    int passed = 0;
    for (int i = 0; i < 2000; ++i) passed += ConfigDataMgr::JudgeEventMeetConditions(never.get()) ? 1 : 0;
    EXPECT_EQ(passed, 0);

    ConfigStore::Clear();
    LoadEvents(BattleRow(1, kPlayerLowHp));
    auto always = ConfigDataMgr::GetEventItemDataById(1);
    passed = 0;
    for (int i = 0; i < 2000; ++i) passed += ConfigDataMgr::JudgeEventMeetConditions(always.get()) ? 1 : 0;
    EXPECT_EQ(passed, 2000);

    ConfigStore::Clear();
    LoadEvents(BattleRow(0.25f, kPlayerLowHp));
    auto quarter = ConfigDataMgr::GetEventItemDataById(1);
    passed = 0;
    for (int i = 0; i < 4000; ++i) passed += ConfigDataMgr::JudgeEventMeetConditions(quarter.get()) ? 1 : 0;
    // 4000 draws at 0.25 give 1000 on average with a standard deviation of about 27, so a margin
    // of 150 is more than five deviations and a chance failure is very unlikely.
    EXPECT_NEAR(passed, 1000, 150);
}

TEST_F(EventQueriesTest, BattleTriggerConditions) {
    const std::string time5 = R"({"Type": "Time", "Time": 5})";
    ctx.playerHp = 90;  // fails kPlayerLowHp
    // 6 is past the required 5. The HP ratio of 0.9 would fail the second condition, so a true
    // result shows that it was not consulted.
    ctx.battleTime = 6;
    EXPECT_TRUE(Judge(BattleRow(1, time5 + "," + kPlayerLowHp))) << "a Time condition ends the judgement";
    // Exactly 5 is not enough: the battle must have lasted longer than the stated time.
    ctx.battleTime = 5;
    EXPECT_FALSE(Judge(BattleRow(1, time5)));
    EXPECT_FALSE(Judge(BattleRow(1, kPlayerLowHp)));
    ctx.playerHp = 50;
    EXPECT_TRUE(Judge(BattleRow(1, kPlayerLowHp))) << "the ratio 0.5 lies on the range's end";
    // The enemy's ratio of 0.1 meets the condition, so the missing leader alone makes the next
    // judgement false.
    ctx.enemyHp = 10;
    ctx.hasRightLeader = false;
    EXPECT_FALSE(Judge(BattleRow(1, kEnemyLowHp))) << "no opposing leader";
    ctx.hasRightLeader = true;
    // Both conditions hold here, the player at 50 of 100 and the enemy at 10 of 100.
    EXPECT_TRUE(Judge(BattleRow(1, kPlayerLowHp + "," + kEnemyLowHp)));
    // The probability is 1, so it is the empty list that keeps the event from firing.
    EXPECT_FALSE(Judge(BattleRow(1, ""))) << "no conditions";
    const std::string notPercent =
        R"({"Type": "Attribute", "RoleType": "Player", "AttrConditionData": {"IsPercent": false,
            "ConditionRange": {"MinValue": 0, "MaxValue": 1}}})";
    EXPECT_FALSE(Judge(BattleRow(1, notPercent))) << "0 / 0 is not a number";
}

const char* kInterval =
    R"({"Id": 1, "Name": "旧友来访", "Type": "IntervalTrigger", "Conditions": {"FriEventCondition":
        {"Interval": 10, "Probability": 1, "Advance": 1, "Duration": 2}}})";

TEST_F(EventQueriesTest, IntervalTriggerFiresNearTheTargetOfEachPeriod) {
    // These ages fit targets at 9, 21 and 33: Interval 10 less Advance 1 gives 9, repeated every
    // Interval plus Duration, 12 years. 20.9 is 0.1 before its target and 32.6 is 0.4 before.
    for (double life : {8.6, 9.0, 9.4, 20.9, 32.6}) {
        ctx.totalLifeTime = life;
        EXPECT_TRUE(Judge(kInterval)) << life;
    }
    // 8.5 and 9.5 lie exactly half a year from the target 9 and already miss, so the window is
    // open at both ends. -3 is one full period before 9 and must not count as a hit.
    for (double life : {0.0, 8.5, 9.5, 3.0, 11.0, -3.0}) {
        ctx.totalLifeTime = life;
        EXPECT_FALSE(Judge(kInterval)) << life;
    }
    ConfigStore::Clear();
    // The age is right on the target, so only the probability of 0 can stop the event.
    ctx.totalLifeTime = 9;
    EXPECT_FALSE(Judge(R"({"Id": 1, "Type": "IntervalTrigger", "Conditions": {"FriEventCondition":
        {"Interval": 10, "Probability": 0, "Advance": 1, "Duration": 2}}})"));
}

// Judging only hands the toast text back; the caller that takes the event shows it.
TEST_F(EventQueriesTest, IntervalTriggerHandsItsToastTextBackInsteadOfPostingIt) {
    // The fixed parts of the toast come from the localization component, so it has to exist and
    // hold both texts before the row is judged.
    auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
    loc->AddRawString("[ConfigDataMgr.Event.8a5139fcfd5cc59917f78a2d83ca0111]", "，每隔");
    loc->AddRawString("[ConfigDataMgr.Event.913660d303e7ad970b469991174df29c]", "年便会来访");
    Corvane::Framework::Runtime::CoreMain::Loc = loc;
    ctx.totalLifeTime = 9;
    // Starting from a non-empty string shows that the query replaces the text and does not append
    // to it.
    std::string tip = "stale";
    EXPECT_TRUE(Judge(kInterval, &tip));
    // The text is put together as the row's name, the first localized part, the number 9 and the
    // second part. The 9 is Interval 10 less Advance 1.
    EXPECT_EQ(tip, "旧友来访，每隔9年便会来访");
    ctx.totalLifeTime = 3;
    // The table is still loaded from the Judge call above. The temporary row pointer lives until
    // the end of the whole expression, so the raw pointer stays valid during the call. A judgement
    // that fails empties the text.
    EXPECT_FALSE(ConfigDataMgr::JudgeEventMeetConditions(ConfigDataMgr::GetEventItemDataById(1).get(), &tip));
    EXPECT_EQ(tip, "");
}

TEST_F(EventQueriesTest, RandomEventIsPickedAmongTheRowsOfTheTypeThatMayFire) {
    // Age 9 is the first target of row 1. Row 2 has an interval of 20, so its first target is 19
    // and it may not fire, though it shares the type.
    ctx.totalLifeTime = 9;
    LoadEvents(std::string(kInterval) + R"(, {"Id": 2, "Name": "远客", "Type": "IntervalTrigger",
        "Conditions": {"FriEventCondition": {"Interval": 20, "Probability": 1, "Advance": 1, "Duration": 2}}},
        {"Id": 3, "Type": "Normal"})");
    // Repeated because the pick is random: a picker that overlooked the age would hardly choose
    // row 1 twenty times running.
    for (int i = 0; i < 20; ++i) {
        std::string tip;
        auto picked = ConfigDataMgr::GetRandomEventItemData(EventType::IntervalTrigger, &tip);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->Id, 1);
        // rfind with position 0 tests for a prefix, so the text must open with the name of the row
        // that was picked.
        EXPECT_EQ(tip.rfind("旧友来访", 0), 0u) << tip;
    }
    // No row of the type gives null, and so does a row that exists but may not fire, as with the
    // Normal one in battle below.
    EXPECT_EQ(ConfigDataMgr::GetRandomEventItemData(EventType::PlayerLvTrigger), nullptr);
    ctx.inBattle = true;
    EXPECT_EQ(ConfigDataMgr::GetRandomEventItemData(EventType::Normal), nullptr);
    ctx.inBattle = false;
    EXPECT_EQ(ConfigDataMgr::GetRandomEventItemData(EventType::Normal)->Id, 3);
}

TEST_F(EventQueriesTest, LookupsByIdAndType) {
    // The Ids start at 4 so that an Id cannot be mistaken for a position, and the two Normal rows
    // are apart so that the order of the result can be checked.
    LoadEvents(R"({"Id": 4, "Type": "Normal"}, {"Id": 5, "Type": "Death"}, {"Id": 6, "Type": "Normal"})");
    EXPECT_EQ(ConfigDataMgr::GetEventItemDataById(5)->Type, EventType::Death);
    EXPECT_EQ(ConfigDataMgr::GetEventItemDataById(7), nullptr);
    auto normals = ConfigDataMgr::GetAllEventItemDataByType(EventType::Normal);
    ASSERT_EQ(normals.size(), 2u);
    EXPECT_EQ(normals[0]->Id, 4);
    EXPECT_EQ(normals[1]->Id, 6);
    EXPECT_TRUE(ConfigDataMgr::GetAllEventItemDataByType(EventType::BuyTrigger).empty());
    // Without any RevengeDeath row the text is empty and nothing is thrown.
    EXPECT_EQ(ConfigDataMgr::GetRandRevengeDeathDesByRelationship(RevengeRelationShip::Enemy), "");
}

TEST_F(EventQueriesTest, RevengeDeathTextComesFromTheFirstRevengeRowByRelationship) {
    // The first row has two texts for Relative and none for Enemy. The second row does have one
    // for Enemy, which must not be used.
    LoadEvents(R"({"Id": 1, "Type": "RevengeDeath", "RevengeDeathDes": [
        {"RelationShip": "Relative", "DeathDes": "亲"}, {"RelationShip": "Relative", "DeathDes": "族"}]},
        {"Id": 2, "Type": "RevengeDeath", "RevengeDeathDes": [{"RelationShip": "Enemy", "DeathDes": "敌"}]})");
    for (int i = 0; i < 20; ++i) {
        std::string text = ConfigDataMgr::GetRandRevengeDeathDesByRelationship(RevengeRelationShip::Relative);
        EXPECT_TRUE(text == "亲" || text == "族") << text;
    }
    // The search ends at the first RevengeDeath row, so a relationship that row does not cover
    // gives an empty text.
    EXPECT_EQ(ConfigDataMgr::GetRandRevengeDeathDesByRelationship(RevengeRelationShip::Enemy), "");
}

TEST_F(EventQueriesTest, MissingRowContextOrTableIsAnError) {
    // Before any load the lookup by Id throws, whereas the getter for the whole table answers
    // null. Callers have to treat the two differently.
    EXPECT_THROW(ConfigDataMgr::GetEventItemDataById(1), ConfigQueryError);
    EXPECT_EQ(ConfigDataMgr::GetEventConfig(), nullptr);
    LoadEvents(R"({"Id": 1, "Type": "Normal"})");
    EXPECT_THROW(ConfigDataMgr::JudgeEventMeetConditions(nullptr), ConfigQueryError);
    // Takes the fixture's context away. Even a Normal row needs one, since it asks whether a
    // battle is running. The context's destructor later finds it is not current and changes
    // nothing.
    IEventQueryContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::JudgeEventMeetConditions(ConfigDataMgr::GetEventItemDataById(1).get()),
                 ConfigQueryError);
}

TEST_F(EventQueriesTest, TableCheckNamesMissingDeathAndRevengeTexts) {
    // A complete Death row, so the only problem left in the first check is the revenge text for
    // Enemy.
    const std::string death = R"({"Id": 1, "Type": "Death", "DeathDes": [{"textDes": "a"}],
        "DeathOptions": [{"MaxFavorability": 10, "textDes": "b"}]})";
    EXPECT_EQ(ProblemsOf(death + R"(, {"Id": 2, "Type": "RevengeDeath", "RevengeDeathDes": [
        {"RelationShip": "Relative", "DeathDes": "c"}]})"),
              std::vector<std::string>{
                  "EventConfig: BaseItemList: the first RevengeDeath row has no RevengeDeathDes "
                  "of RelationShip Enemy"});
    // One pass reports all three problems instead of stopping at the first, with the row's
    // duplicate Id ahead of the problems of the table as a whole.
    EXPECT_EQ(ProblemsOf(R"({"Id": 1, "Type": "Death"}, {"Id": 1, "Type": "Normal"})"),
              (std::vector<std::string>{
                  "EventConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]",
                  "EventConfig: BaseItemList: the first Death row needs DeathDes and DeathOptions",
                  "EventConfig: BaseItemList: no row of Type RevengeDeath"}));
}

// Keeps the fixture's helpers and its fake context, and adds the content set's name as a
// parameter.
class RealEventTablesTest : public EventQueriesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealEventTablesTest, LoadWithoutErrorsAndHoldTheDeathTexts) {
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam()), Schema()));
    auto deaths = ConfigDataMgr::GetAllEventItemDataByType(EventType::Death);
    // A fatal assertion, because the next lines read the first element. That first Death row is
    // the one the table check demands texts of.
    ASSERT_FALSE(deaths.empty());
    EXPECT_FALSE(deaths[0]->DeathDes.empty());
    EXPECT_FALSE(deaths[0]->DeathOptions.empty());
    // Both relationships must yield a text, and since the query reads only the first RevengeDeath
    // row, that row has to cover both.
    for (auto relation : {RevengeRelationShip::Relative, RevengeRelationShip::Enemy})
        EXPECT_NE(ConfigDataMgr::GetRandRevengeDeathDesByRelationship(relation), "");
}

// Each name becomes one run of the test above, passed on to ContentSet as the folder to load.
INSTANTIATE_TEST_SUITE_P(Sets, RealEventTablesTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
