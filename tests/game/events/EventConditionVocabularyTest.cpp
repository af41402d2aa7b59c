/*
 * Evaluates event conditions one at a time, each written as JSON with a name and a parameter list,
 * and compares the outcome with the expected truth value. Table-driven tests put the current
 * player into a known state and pass the condition to Holds, which reads that state. The battle
 * and purchase tests also drive two shared managers, so there the order of statements matters: a
 * clock, a leader or a cooldown set on one line decides the checks below it. The last test turns
 * to refusal, where a malformed condition must produce an error that gives its position in the
 * graph.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/battle/BattleMgr.h"
#include "game/character/EnemyLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/events/RandEventConditionBase.h"
#include "game/events/RandEventMgr.h"
#include "game/home/HomeLogic.h"
#include "tests/game/events/VocabularyTestSupport.h"

namespace {

using namespace Halvoran;
using namespace vocabulary_test;
using Config::RelationshipType;
using Halvoran::NodeEditor::RandEventConditionBase;
using Halvoran::NodeEditor::RangeCompareOperator;

// One table row: prepare the player, evaluate the condition, compare with holds. A null setUp is
// allowed and leaves the new player untouched, and name is what a failing row prints.
struct Case {
    const char* name;
    std::function<void(PlayerLogic&)> setUp;
    json condition;
    bool holds;
};

// Adds a partner with 10 of 10 hit points, so that rows differ only in the kind of relationship,
// the favour and the years passed. The kind is passed separately from the favour, which lets a row
// file a partner under Enemy.
std::shared_ptr<PartnerLogic> Partner(PlayerLogic& player, RelationshipType type, float favour,
                                      float passed) {
    auto p = std::make_shared<PartnerLogic>();
    p->SetHpLimit(10);
    p->SetHp(10);
    p->SetFavorability(favour);
    p->SetPassedYears(passed);
    player.AddRelationship(p, type);
    return p;
}

class EventConditionVocabularyTest : public VocabularyTest {
protected:
    // Replaces the current player before each row, so nothing a setUp changed reaches the next
    // one. The setUp has to run between that replacement and Holds: earlier it would alter the
    // discarded player, later the condition would already have been judged. A failed row doesn't
    // stop the rows after it.
    void Check(const std::vector<Case>& cases) {
        for (auto& c : cases) {
            SCOPED_TRACE(c.name);
            player = MakeCurrentPlayer();
            if (c.setUp) c.setUp(*player);
            EXPECT_EQ(Holds(c.condition), c.holds);
        }
    }
};

// Probes the range 10 to 20 at both ends, in the middle and below it. Inside and Outside are both
// strict, so at exactly 10 or 20 neither holds; the With variants add the low end, the high end or
// both. OutsideWithLow, for example, accepts 5 and 10 but refuses 15 and 20.
TEST_F(EventConditionVocabularyTest, RangeOperatorsTestTheirEnds) {
    struct Row {
        RangeCompareOperator op;
        // Expected answers in column order: low end, middle, high end, below the range. The value
        // 5 comes last, not first, which matters when adding a row to the table.
        bool at10, at15, at20, at5;
    };
    const std::vector<Row> rows = {
        {RangeCompareOperator::Inside, false, true, false, false},
        {RangeCompareOperator::Outside, false, false, false, true},
        {RangeCompareOperator::InsideWithLow, true, true, false, false},
        {RangeCompareOperator::InsideWithHigh, false, true, true, false},
        {RangeCompareOperator::InsideWithSide, true, true, true, false},
        {RangeCompareOperator::OutsideWithLow, true, false, false, true},
        {RangeCompareOperator::OutsideWithHigh, false, false, true, true},
        {RangeCompareOperator::OutsideWithSide, true, false, true, true},
    };
    for (auto& r : rows) {
        // The trace shows the operator as its number, which tells the rows apart when one of the
        // four probes fails.
        SCOPED_TRACE(static_cast<int>(r.op));
        EXPECT_EQ(RandEventConditionBase::JudgeRangeHelp(r.op, {10, 20}, 10), r.at10);
        EXPECT_EQ(RandEventConditionBase::JudgeRangeHelp(r.op, {10, 20}, 15), r.at15);
        EXPECT_EQ(RandEventConditionBase::JudgeRangeHelp(r.op, {10, 20}, 20), r.at20);
        EXPECT_EQ(RandEventConditionBase::JudgeRangeHelp(r.op, {10, 20}, 5), r.at5);
    }
    // A number outside the eight operators above must give false, even for 15, which lies well
    // inside the range.
    EXPECT_FALSE(RandEventConditionBase::JudgeRangeHelp(static_cast<RangeCompareOperator>(9), {10, 20}, 15));
}

TEST_F(EventConditionVocabularyTest, TheLifeAndLevelConditionsReadThePlayer) {
    // The inner lambda copies years because it is stored in the table and runs long after the
    // outer call has returned.
    auto lived = [](double years) { return [years](PlayerLogic& p) { p.SetTotalLifeTime(years); }; };
    // The expectations fit a cycle of Interval plus Duration, 10 + 5 = 15 years, with the hit
    // Advance years before the interval ends: 10 - 2 = 8, then 8 + 15 = 23. Year 9 misses, and so
    // does year 0. Probability 1 takes chance out of the result.
    auto interval = Condition("IntervalTrigger",
                              {{{"Interval", 10}, {"Duration", 5}, {"Probability", 1}, {"Advance", 2}}});
    // With a limit of 100, the hit points and their percentage of the limit are the same number,
    // so 15 lies in the range 10 to 20 under either reading.
    auto hp = [](double value) {
        return [value](PlayerLogic& p) {
            p.SetHpLimit(100);
            p.SetHp(value);
        };
    };
    // Several rows pin down edges. TriggerTime 30 accepts 29.95 and 30.05 but not 30.2, so it
    // matches within a small tolerance on both sides. JudgeCloudLvMin 3 already passes at level 2
    // and fails at level 1, one level of leeway. An interval and duration of 0 make a cycle of
    // length 0, which must give false instead of being divided by.
    Check({
        {"Probability 1 always", nullptr, Condition("Probability", {1.0}), true},
        {"Probability 0 never", nullptr, Condition("Probability", {0.0}), false},
        {"TriggerTime just below", lived(29.95), Condition("TriggerTime", {30}), true},
        {"TriggerTime just above", lived(30.05), Condition("TriggerTime", {30}), true},
        {"TriggerTime too late", lived(30.2), Condition("TriggerTime", {30}), false},
        {"IntervalTrigger in its year", lived(8), interval, true},
        {"IntervalTrigger the next cycle", lived(23), interval, true},
        {"IntervalTrigger off its year", lived(9), interval, false},
        {"IntervalTrigger never at 0", lived(0), interval, false},
        {"IntervalTrigger of an empty cycle", lived(8),
         Condition("IntervalTrigger",
                   {{{"Interval", 0}, {"Duration", 0}, {"Probability", 1}, {"Advance", 0}}}),
         false},
        {"PlayerHighLv equal", [](PlayerLogic& p) { p.SetHighLv(4); },
         Condition("PlayerHighLv", {{{"Lv", 4}}}), true},
        {"PlayerHighLv other", [](PlayerLogic& p) { p.SetHighLv(3); },
         Condition("PlayerHighLv", {{{"Lv", 4}}}), false},
        {"AttributeRange Inside at the low end", hp(10),
         Condition("AttributeRange", {"Hp", "Inside", {10, 20}}), false},
        {"AttributeRange Inside", hp(15), Condition("AttributeRange", {"Hp", "Inside", {10, 20}}), true},
        {"AttributeRange InsideWithSide at the high end", hp(20),
         Condition("AttributeRange", {"Hp", "InsideWithSide", {10, 20}}), true},
        {"JudgeCloudLvMin one below", [](PlayerLogic& p) { p.SetCloudLv(2); },
         Condition("JudgeCloudLvMin", {3}), true},
        {"JudgeCloudLvMin two below", [](PlayerLogic& p) { p.SetCloudLv(1); },
         Condition("JudgeCloudLvMin", {3}), false},
        {"Environment current", [](PlayerLogic& p) { p.SetEnvironmentId(3); },
         Condition("Environment", {{{"Id", 3}}}), true},
        {"Environment other", [](PlayerLogic& p) { p.SetEnvironmentId(2); },
         Condition("Environment", {{{"Id", 3}}}), false},
        {"LeaveSect immediately", nullptr,
         Condition("LeaveSect", {{{"IsImmediately", true}, {"ConditionRange", {0, 1}}}}), true},
        {"LeaveSect later", nullptr, Condition("LeaveSect", {{{"IsImmediately", false}}}), false},
        {"PlayerHomeAttr without a home", nullptr,
         Condition("PlayerHomeAttr", {{{"ParaType", "ReikiQua"}, {"ReikiQuality", 0}}}), false},
        {"PlayerHomeAttr of the home's quality",
         [](PlayerLogic& p) {
             // The home has to be attached first, because the next line sets the quality through
             // the pointer that HomeLogic() returns.
             p.SetHomeLogic(std::make_shared<HomeLogic>());
             p.HomeLogic()->SetReikiQuality(2);
         },
         Condition("PlayerHomeAttr", {{{"ParaType", "ReikiQua"}, {"ReikiQuality", 2}}}), true},
    });
}

// Covers conditions that look past the player's own values to related characters, to the years
// stored for each kind of relationship, or to a character named by a variable.
TEST_F(EventConditionVocabularyTest, TheRelationshipConditionsReadTheRelatedCharacters) {
    auto friends = [](float favour, float passed) {
        return [favour, passed](PlayerLogic& p) { Partner(p, RelationshipType::Friend, favour, passed); };
    };
    // Writes the years straight into the player's map under Friend without adding any friend, so
    // the interval condition has to take its time from that map and not from a partner.
    auto heldFriends = [](float years) {
        return [years](PlayerLogic& p) { p.GotRelationship()[RelationshipType::Friend] = years; };
    };
    // The rows fit a rule that the remainder after dividing by 10 is less than one year: 0.5, 10
    // and 10.5 leave 0.5, 0 and 0.5 and pass, while 9.5 and 19.5 both leave 9.5 and fail. Exactly
    // 0 is excluded although its remainder is 0, and a period of 0 years gives false.
    auto interval = Condition("RelationshipIntervalYears", json::array({"Friend", 10}));
    // Gives the player a father and an enemy, and only the enemy's death flag varies. The
    // condition's second parameter is the answer asked for, so the row with the dead enemy passes
    // by asking for false.
    auto revengeful = [](bool enemyAlive) {
        return [enemyAlive](PlayerLogic& p) {
            Partner(p, RelationshipType::Father, 0, 0);
            auto enemy = std::make_shared<EnemyLogic>();
            enemy->SetIsDead(!enemyAlive);
            p.AddRelationship(enemy, RelationshipType::Enemy);
        };
    };
    // Variables that stand for nobody don't behave alike: IsCharacterAlive accepts one, but
    // JudgeIsMale and JudgeRelativeCanRevenge fail even when the answer asked for is false. A
    // change that treats a missing character simply as "no" would break those rows. For
    // RelationshipPassedYears 10, a partner at 9.5 is half a year away and passes, while 8.5 is a
    // year and a half away and fails.
    Check({
        {"RelationshipFavorability in range", friends(50, 0),
         Condition("RelationshipFavorability", {{"Friend"}, "InsideWithSide", {40, 60}}), true},
        {"RelationshipFavorability out of range", friends(70, 0),
         Condition("RelationshipFavorability", {{"Friend"}, "InsideWithSide", {40, 60}}), false},
        {"RelationshipFavorability of another kind", friends(50, 0),
         Condition("RelationshipFavorability", {{"Enemy"}, "InsideWithSide", {40, 60}}), false},
        // A friend whose favour fell below 0 stays a partner in the enemies' list; a spawned foe is skipped.
        {"RelationshipFavorability of a friend turned enemy",
         [](PlayerLogic& p) { Partner(p, RelationshipType::Enemy, -30, 0); },
         Condition("RelationshipFavorability", {{"Enemy"}, "InsideWithSide", {-100, -20}}), true},
        {"RelationshipFavorability of a spawned enemy",
         [](PlayerLogic& p) { p.AddRelationship(std::make_shared<EnemyLogic>(), RelationshipType::Enemy); },
         Condition("RelationshipFavorability", {{"Enemy"}, "InsideWithSide", {-100, 100}}), false},
        {"RelationshipPassedYears within a year", friends(0, 9.5f),
         Condition("RelationshipPassedYears", {{"Friend"}, 10}), true},
        {"RelationshipPassedYears too far", friends(0, 8.5f),
         Condition("RelationshipPassedYears", {{"Friend"}, 10}), false},
        {"RelationshipIntervalYears 0.5", heldFriends(0.5f), interval, true},
        {"RelationshipIntervalYears 10", heldFriends(10), interval, true},
        {"RelationshipIntervalYears 10.5", heldFriends(10.5f), interval, true},
        {"RelationshipIntervalYears 0", heldFriends(0), interval, false},
        {"RelationshipIntervalYears 9.5", heldFriends(9.5f), interval, false},
        {"RelationshipIntervalYears 19.5", heldFriends(19.5f), interval, false},
        {"RelationshipIntervalYears by 0 years", heldFriends(5),
         Condition("RelationshipIntervalYears", json::array({"Friend", 0})), false},
        {"IsCharacterAlive of the living player",
         [](PlayerLogic& p) {
             p.SetHpLimit(10);
             p.SetHp(5);
         },
         Condition("IsCharacterAlive", {Var("self")}), true},
        {"IsCharacterAlive of a player without hit points", [](PlayerLogic& p) { p.SetHp(0); },
         Condition("IsCharacterAlive", {Var("self")}), false},
        {"IsCharacterAlive of nobody", nullptr, Condition("IsCharacterAlive", {Var("nobody")}), true},
        {"JudgeIsMale of a man", [](PlayerLogic& p) { p.SetCharacterSex(Config::SexType::Male); },
         Condition("JudgeIsMale", {Var("self"), true}), true},
        {"JudgeIsMale of a woman", [](PlayerLogic& p) { p.SetCharacterSex(Config::SexType::Female); },
         Condition("JudgeIsMale", {Var("self"), true}), false},
        {"JudgeIsMale of nobody", nullptr, Condition("JudgeIsMale", {Var("nobody"), false}), false},
        {"JudgeHasPartner without one", nullptr, Condition("JudgeHasPartner", {Var("self"), false}), true},
        {"JudgeHasPartner of no friends", nullptr, Condition("JudgeHasPartner", {Var("friends"), false}),
         false},
        {"JudgeRelativeCanRevenge with both", revengeful(true),
         Condition("JudgeRelativeCanRevenge", {Var("self"), true}), true},
        {"JudgeRelativeCanRevenge with a dead enemy", revengeful(false),
         Condition("JudgeRelativeCanRevenge", {Var("self"), false}), true},
        {"JudgeRelativeCanRevenge of nobody", revengeful(true),
         Condition("JudgeRelativeCanRevenge", {Var("nobody"), false}), false},
    });
}

// Without a current player these conditions must give false, not fall back on zeros. Several
// operands are picked to expose such a fallback: level 0, time 0 and a count of 0 would equal it,
// and 0 lies outside 10 to 20.
TEST_F(EventConditionVocabularyTest, WithoutAPlayerTheConditionsThatReadItAreFalse) {
    // Clears the current player before the first condition is evaluated; the loop depends on it
    // staying cleared.
    PlayerLogic::SetCurrent(nullptr);
    for (auto& condition :
         {Condition("TriggerTime", {0}), Condition("PlayerHighLv", {{{"Lv", 0}}}),
          Condition("AttributeRange", {"Hp", "OutsideWithSide", {10, 20}}),
          Condition("IntervalTrigger",
                    {{{"Interval", 1}, {"Duration", 0}, {"Probability", 1}, {"Advance", 1}}}),
          Condition("RelationshipFavorability", {{"Friend"}, "Outside", {0, 0}}),
          Condition("PlayerHomeAttr", {{{"ReikiQuality", 0}}}),
          Condition("BuyShopItem", {{{"IsAnyItem", true}, {"Count", 0}}}),
          Condition("RelationshipPassedYears", {{"Friend"}, 0}),
          Condition("RelationshipIntervalYears", json::array({"Friend", 1})),
          Condition("Environment", {{{"Id", -1}}}), Condition("JudgeCloudLvMin", {0}),
          Condition("JudgeIsMale", {Var("self"), false})}) {
        SCOPED_TRACE(condition["Name"].get<std::string>());
        EXPECT_FALSE(Holds(condition));
    }
}

// Steps through one continuous battle, editing the same JSON as it goes, so each check relies on
// the state left by those before it.
TEST_F(EventConditionVocabularyTest, BattleConditionsHoldOnlyInABattleAndTheAttributeRangeOnlyOutside) {
    player->SetHpLimit(200);
    player->SetHp(50);
    // Minimum and maximum are both 25, so only a share of exactly 25 percent passes. The player
    // has 50 of 200 hit points, and 50 / 200 is 25 percent.
    json share =
        Condition("BattleAttr", {{{"Probability", 1},
                                  {"ConditionData",
                                   {{"Type", "Attribute"},
                                    {"RoleType", "Player"},
                                    {"AttrConditionData",
                                     {{"AttributeType", "Hp"},
                                      {"IsPercent", true},
                                      {"ConditionRange", {{"MinValue", 25}, {"MaxValue", 25}}}}}}}}});
    // The player's hit points satisfy this range throughout, so its change from true to false
    // below comes from the battle flag alone.
    json range = Condition("AttributeRange", {"Hp", "InsideWithSide", {0, 100}});
    json time =
        Condition("BattleTime", {{{"Probability", 1}, {"ConditionData", {{"Type", "Time"}, {"Time", 3}}}}});
    EXPECT_FALSE(Holds(share));
    EXPECT_FALSE(Holds(time));
    EXPECT_TRUE(Holds(range));
    BattleMgr::Instance()->SetIsInBattle(true);
    EXPECT_FALSE(Holds(time)) << "the battle clock stands at 0";
    // Time 3 matches the clock at 3 and no longer at 4, so it names a moment and not a minimum.
    BattleMgr::Instance()->SetBattleTime(3);
    EXPECT_TRUE(Holds(time)) << "in the third second";
    BattleMgr::Instance()->SetBattleTime(4);
    EXPECT_FALSE(Holds(time));
    EXPECT_TRUE(Holds(share)) << "50 of 200 hit points measure 25";
    EXPECT_FALSE(Holds(range));
    auto enemy = std::make_shared<EnemyLogic>();
    enemy->SetHpLimit(100);
    enemy->SetHp(100);
    share["Para"][0]["ConditionData"]["RoleType"] = "Enemy";
    share["Para"][0]["ConditionData"]["AttrConditionData"]["ConditionRange"] = {{"MinValue", 100},
                                                                                {"MaxValue", 100}};
    EXPECT_FALSE(Holds(share)) << "the fight's end has cleared the enemy: not the player in its place";
    // Once this enemy leads the right side, its 100 of 100 hit points give the 100 percent asked
    // for.
    BattleMgr::Instance()->SetRightLeader(enemy);
    EXPECT_TRUE(Holds(share)) << "the enemy leader is measured";
    // The player still stands at 25 percent, so a false result here proves that the enemy is the
    // one measured.
    share["Para"][0]["ConditionData"]["AttrConditionData"]["ConditionRange"] = {{"MinValue", 25},
                                                                                {"MaxValue", 25}};
    EXPECT_FALSE(Holds(share));
    share["Para"][0]["ConditionData"]["RoleType"] = "Player";
    share["Para"][0]["ConditionData"]["AttrConditionData"]["AttributeType"] = "LifeTime";
    player->SetLifeTimeLimit(120);
    // 30 of 120 is 25 percent and 90 of 120 is 75. If the condition counted years used up instead
    // of years left, the two checks would come out the other way round.
    player->SetLifeTime(30);
    EXPECT_TRUE(Holds(share)) << "30 years left of 120 measure 25, whatever the starting lifetime";
    player->SetLifeTime(90);
    EXPECT_FALSE(Holds(share));
    // Flag, clock and leader live in the shared manager and not in the fixture's player, hence the
    // re-initialisation at the end.
    BattleMgr::Instance()->InitMgr();
}

// Evaluating a purchase condition has a side effect: a passing IsAnyItem check starts the purchase
// cooldown, and while that runs every purchase condition tried here fails. The cooldown entry is
// therefore written anew between the steps.
TEST_F(EventConditionVocabularyTest, BuyingAnyItemPassesOnceAndStopsEveryPurchaseConditionForTheCooldown) {
    auto* mgr = RandEventMgr::Instance();
    // With this entry in place a purchase condition can pass. It is set again before later steps
    // so that a false result comes from the counts and not from a running cooldown.
    mgr->TriggerCd()[NodeEditor::EventType::BuyTrigger] = {10, 0};
    player->SetCurBuyCount(3);
    json any = Condition("BuyShopItem", {{{"IsAnyItem", true}, {"Count", 3}}});
    json never = Condition("Probability", {0.0});
    // The failing condition stands first on purpose. If the list stopped at the first failure, the
    // purchase condition behind it would not run and the cooldown would not start.
    auto asset = Read(json::array({never, any}), json::array());
    auto& entry = *asset->SmartView()->GetEntryEventNode();
    EXPECT_FALSE(NodeEditor::ConditionBase::CheckCondition(entry.m_Conditions, &Variables(*asset)));
    EXPECT_FALSE(mgr->JudgeCanTriggerByType(NodeEditor::EventType::BuyTrigger))
        << "the purchase condition ran although the list had already failed";
    // The count of 3 still matches, so only the cooldown started above can make this false.
    EXPECT_FALSE(Holds(any));
    mgr->TriggerCd()[NodeEditor::EventType::BuyTrigger] = {10, 0};
    player->SetCurBuyCount(2);
    EXPECT_FALSE(Holds(any));
    mgr->TriggerCd()[NodeEditor::EventType::BuyTrigger] = {10, 0};
    json herbs = Condition("BuyShopItem", {{{"Type", json::array({"Herb", "Elixir"})}, {"Count", 3}}});
    // A count of 0 does not pass on an empty purchase record, although 0 items were indeed bought.
    EXPECT_FALSE(Holds(Condition("BuyShopItem", {{{"Type", {"Herb"}}, {"Count", 0}}})))
        << "nothing bought by type yet";
    player->AddBuyItem(Config::ItemType::Herb, 2);
    player->AddBuyItem(Config::ItemType::Equip, 5);
    EXPECT_FALSE(Holds(herbs)) << "purchases of other types do not count";
    // Herb 2 plus Elixir 1 reaches the 3 asked for; the 5 Equip are left out of the sum. Herb
    // alone stays at 2, which is why the narrower condition further down fails.
    player->AddBuyItem(Config::ItemType::Elixir, 1);
    EXPECT_TRUE(Holds(herbs)) << "the listed types are summed";
    EXPECT_TRUE(Holds(herbs)) << "the purchases by type reset no cooldown";
    EXPECT_FALSE(Holds(Condition("BuyShopItem", {{{"Type", json::array({"Herb"})}, {"Count", 3}}})));
    // Starts the cooldown by hand. The sum is still 3, so the change from true to false is due to
    // the cooldown.
    mgr->ResetTriggerCd(NodeEditor::EventType::BuyTrigger);
    EXPECT_FALSE(Holds(herbs)) << "a cooling purchase draw holds for no purchase";
}

TEST_F(EventConditionVocabularyTest, AGraphNamingAnUnknownConditionOrABadRecordIsRefusedWithItsPlace) {
    // Turns the exception into its text. Accepting a bad condition yields a placeholder that
    // contains none of the fragments searched for, so silent acceptance fails the test too.
    auto errorOf = [this](const json& condition) -> std::string {
        try {
            Holds(condition);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "<no error>";
    };
    EXPECT_NE(errorOf(Condition("IsImmortal", json::array())).find("EntryNode.Conditions[0]"),
              std::string::npos);
    // The record's key is Lv, so Level is an unexpected field; the message must give both the
    // parameter's position and the offending key.
    std::string bad = errorOf(Condition("PlayerHighLv", {{{"Level", 3}}}));
    EXPECT_NE(bad.find("EntryNode.Conditions[0].Para[0]"), std::string::npos) << bad;
    EXPECT_NE(bad.find("Level"), std::string::npos) << bad;
}

}  // namespace
