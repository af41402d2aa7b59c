// The battle manager driven as the battle window drives it: the begin, the exchanges and deaths, the end
// accepted once, the end action after the tip, the beam split, the battle clock; enemies and the event
// rules' view of the battle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "config/tables/IEventQueryContext.h"
#include "engine/core/Signal.h"
#include "game/battle/BattleEventQueryContext.h"
#include "game/battle/BattleMgr.h"
#include "game/character/EnemyLogic.h"
#include "game/character/NpcLogic.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/events/RandEventMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/battle/BattleFixtures.h"

using namespace Halvoran;
using Config::BattleEndType;

namespace {

class BattleMgrTest : public battle_test_support::BattleLogicTest {
protected:
    // What the window does when both begin animations have ended.
    void Begin(const std::shared_ptr<CharacterLogic>& right) {
        battles->SetIsInFight(true);
        battles->BattleBegin(player, right);
    }
    // One exchange: the left side strikes first.
    void Exchange() {
        // Each leader is asked for at the moment of its strike. If the left's blow ends the fight,
        // the end clears both leaders, the second lookup gives null and the fallen side does not
        // strike back.
        if (auto left = battles->LeftLeader()) left->Attack();
        if (auto right = battles->RightLeader()) right->Attack();
    }
};

TEST_F(BattleMgrTest, AFightRunsFromItsBeginToTheEndActionAfterTheTip) {
    auto enemy = EnemyLogic::New();
    // The manager outlives this test: the spy leaves its signal when the test ends.
    engine::SignalSpy<bool> spy(battles->InBattle);
    // Each recorded call is a tuple of the signal's arguments, so the single flag is unpacked from
    // it. The lambda reads the spy anew each time, which lets the test compare the history at
    // several points.
    auto raised = [&spy] {
        std::vector<bool> flags;
        for (const auto& [on] : spy.calls()) flags.push_back(on);
        return flags;
    };
    std::vector<BattleEndType> ends;
    ASSERT_TRUE(battles->CanBeginBattle());
    // This only opens the battle: the end action is stored and the fight is not on until Begin.
    // Until then a new battle is refused although IsInBattle is still false.
    battles->StartBattleWithCharacter(player, enemy, BattleHelpType::Click,
                                      [&](BattleEndType how) { ends.push_back(how); });
    EXPECT_FALSE(battles->CanBeginBattle()) << "opening";
    EXPECT_FALSE(battles->IsInBattle()) << "the begin animation plays";
    // Set before Begin, because the begin works out the fight's values from the difference in
    // level, here 2 - 0.
    player->SetHighLv(2);
    enemy->SetHighLv(0);
    Begin(enemy);
    EXPECT_TRUE(battles->IsInBattle());
    EXPECT_EQ(raised(), std::vector<bool>{true});
    // Two levels above: the player's hit points grow by 1.35 squared; the enemy's get the random factor.
    EXPECT_DOUBLE_EQ(player->Atk(), 100 * std::pow(1.2, 2));
    // About 1600 * 1.44 * 1.8225 = 4199.04, rounded up to 4200. The factors are widened from float
    // so that the expected value carries the same rounding error as the computed one.
    EXPECT_DOUBLE_EQ(player->HpLimit(),
                     std::ceil(1600 * std::pow(double(1.2f), 2) * std::pow(double(1.35f), 2)));
    // The begin replaces the values an enemy is made with: 5000 hit points become 1440 to 1760,
    // and 150 attack becomes 100.
    EXPECT_GE(enemy->HpLimit(), std::floor(1600 * 0.9));
    EXPECT_LE(enemy->HpLimit(), std::ceil(1600 * 1.1));
    EXPECT_DOUBLE_EQ(enemy->Atk(), 100);

    // One hit point makes the first strike decide the fight. The player is put 50 below the limit
    // so that the refill at the end can be seen.
    enemy->SetHp(1);
    player->SetHp(player->HpLimit() - 50);
    Exchange();
    EXPECT_FALSE(battles->IsInFight()) << "the enemy fell";
    EXPECT_EQ(battles->LastEndType(), BattleEndType::Win);
    EXPECT_EQ(battles->LeftLeader(), nullptr);
    EXPECT_EQ(battles->RightLeader(), nullptr);
    EXPECT_DOUBLE_EQ(player->Hp(), player->HpLimit()) << "hit points come back at the end";
    EXPECT_DOUBLE_EQ(enemy->Hp(), enemy->HpLimit());
    // The battle is now ending and no longer in a fight, so a second end must not overwrite the
    // first result.
    battles->BattleEnd(BattleEndType::Lose);
    EXPECT_EQ(battles->LastEndType(), BattleEndType::Win) << "only the first end counts";
    EXPECT_TRUE(ends.empty()) << "the end action waits for the tip";
    EXPECT_TRUE(battles->IsInBattle()) << "ending";

    // The step that follows the tip: it hands the result to the stored action, clears that action
    // and lowers the InBattle flag.
    battles->FinishBattle(BattleEndType::Win);
    EXPECT_EQ(ends, std::vector<BattleEndType>{BattleEndType::Win});
    EXPECT_FALSE(battles->IsInBattle());
    // One rise and one fall in all; BattleEnd itself raised nothing, since the battle counts as
    // running until it is finished.
    EXPECT_EQ(raised(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(battles->CanBeginBattle());
    EXPECT_FALSE(battles->ExtraBattleEndAction) << "run once";
}

TEST_F(BattleMgrTest, WhoFallsDecidesTheEnd) {
    struct Case {
        const char* name;
        double playerHp, enemyHp;
        BattleEndType end;
    };
    // In the first case the player's strike kills and Exchange finds no right leader left. In the
    // second the enemy's 1e9 hit points outlast the strike, so it hits back and the player's
    // single point is gone.
    for (const Case& c : {Case{"both would fall: the left strikes first and wins", 1, 1, BattleEndType::Win},
                          Case{"the player falls", 1, 1e9, BattleEndType::Lose}}) {
        auto enemy = EnemyLogic::New();
        Begin(enemy);
        // Hit points are set after Begin, which sets up the fighters' values itself.
        player->SetHp(c.playerHp);
        enemy->SetHp(c.enemyHp);
        Exchange();
        EXPECT_FALSE(battles->IsInFight()) << c.name;
        EXPECT_EQ(battles->LastEndType(), c.end) << c.name;
        EXPECT_FALSE(player->IsDead()) << "a lost battle does not end the life: " << c.name;
        // Closes the ending stage, so the next case can begin a battle on the same manager and
        // player.
        battles->FinishBattle(c.end);
    }
}

TEST_F(BattleMgrTest, AnEndBeforeTheFightIsOnIsIgnored) {
    battles->StartBattleWithCharacter(player, EnemyLogic::New(), BattleHelpType::Click);
    battles->BattleEnd(BattleEndType::Win);
    EXPECT_FALSE(battles->CanBeginBattle()) << "still opening";
    // Draw is what the freshly reset manager holds. Had the early Win been accepted, it would show
    // here.
    EXPECT_EQ(battles->LastEndType(), BattleEndType::Draw);
}

TEST_F(BattleMgrTest, TheBeamShareFollowsTheHitPoints) {
    // The share is 383 * left / (left + right): 50 of 100 gives 191.5, 0 of 10 gives nothing and
    // 10 of 10 gives the whole.
    EXPECT_FLOAT_EQ(BattleMgr::BlasterShare(50, 50), 383 / 2.0f);
    EXPECT_FLOAT_EQ(BattleMgr::BlasterShare(0, 10), 0);
    EXPECT_FLOAT_EQ(BattleMgr::BlasterShare(10, 0), 383);
    // A fresh shot: the whole length without both leaders or without hit points.
    EXPECT_FLOAT_EQ(battles->GetBlasterLengthByType(FightRole::LeftLeader), 385);
    auto enemy = EnemyLogic::New();
    Begin(enemy);
    player->SetHp(300);
    enemy->SetHp(100);
    // The manager splits 385, not 383: 300 of 400 hit points give the left 288.75 and the right
    // 96.25, which add up to the whole length again.
    EXPECT_FLOAT_EQ(battles->GetBlasterLengthByType(FightRole::LeftLeader), 385 * 0.75f);
    EXPECT_FLOAT_EQ(battles->GetBlasterLengthByType(FightRole::RightLeader), 385 * 0.25f);
    // With both at zero the sum to divide by is zero too, so the manager returns the whole length
    // instead of a quotient.
    player->SetHp(0);
    enemy->SetHp(0);
    EXPECT_FLOAT_EQ(battles->GetBlasterLengthByType(FightRole::RightLeader), 385);
}

TEST_F(BattleMgrTest, TheBattleClockCountsWhileGameTimeRuns) {
    auto enemy = EnemyLogic::New();
    enemy->SetHp(1e9);
    Begin(enemy);
    // 130 frames are about 2.17 seconds. The clock moves in whole seconds and shows 2; the ten
    // spare frames keep rounding in the frame times from costing the second tick.
    Frames(130, 1.0 / 60);
    EXPECT_FLOAT_EQ(battles->BattleTime(), 2);
    GameMgr::Instance()->ChangeTimeState(TimeState::Pause);
    Frames(130, 1.0 / 60);
    EXPECT_FLOAT_EQ(battles->BattleTime(), 2) << "paused";
    GameMgr::Instance()->ChangeTimeState(TimeState::Normal);
    battles->BattleEnd(BattleEndType::Draw);
    // About 1.17 seconds, enough for one more tick if the clock still ran. Time is back to normal
    // by then, so it is the end of the fight and not the pause that holds it at 2.
    Frames(70, 1.0 / 60);
    EXPECT_FLOAT_EQ(battles->BattleTime(), 2) << "the clock stops with the fight";
}

TEST_F(BattleMgrTest, TheHelpHurtsOnlyInAFightAndNotWhileAnEventShows) {
    auto enemy = EnemyLogic::New();
    // No fight is on and there is no right leader yet, so this call must simply return. The
    // enemy's full hit points are read after Begin.
    battles->AttackRoleExtra(FightRole::RightLeader, 20);
    Begin(enemy);
    const double full = enemy->Hp();
    RandEventMgr::Instance()->SetHasOccurEvent(true);
    battles->AttackRoleExtra(FightRole::RightLeader, 20);
    EXPECT_DOUBLE_EQ(enemy->Hp(), full) << "an event shows";
    // Cleared before the next call, so that the unknown side alone is what stops the blow. It also
    // leaves the shared event manager as the other tests expect it.
    RandEventMgr::Instance()->SetHasOccurEvent(false);
    battles->AttackRoleExtra(static_cast<FightRole>(5), 20);
    EXPECT_DOUBLE_EQ(enemy->Hp(), full) << "no such side";
}

TEST_F(BattleMgrTest, AnEnemyIsMadeWithItsDefaultsAndRollsAroundThePlayersLevel) {
    auto enemy = EnemyLogic::New();
    EXPECT_DOUBLE_EQ(enemy->HpLimit(), 5000);
    EXPECT_DOUBLE_EQ(enemy->Hp(), 5000);
    EXPECT_DOUBLE_EQ(enemy->Atk(), 150);
    EXPECT_DOUBLE_EQ(enemy->Def(), 10);
    EXPECT_DOUBLE_EQ(enemy->Mp(), 100);
    EXPECT_EQ(enemy->Role(), FightRole::RightLeader);
    EXPECT_EQ(enemy->RelationshipType(), Config::RelationshipType::Enemy);
    player->SetHighLv(3);
    GameQueryContext::Install();
    // Init rolls at random, so the bounds are checked over twenty rolls. At level 3 the hit points
    // are 3000 to 4499 plus 3000, that is 6000 to 7499, and the attack is 90 to 139 plus 90, that
    // is 180 to 229.
    for (int i = 0; i < 20; ++i) {
        enemy->Init(7);
        EXPECT_EQ(enemy->HighLv(), 3) << "the base roll follows the player";
        EXPECT_GE(enemy->HpLimit(), 3000 + 3000);
        EXPECT_LE(enemy->HpLimit(), 4499 + 3000);
        EXPECT_DOUBLE_EQ(enemy->Hp(), enemy->HpLimit());
        EXPECT_GE(enemy->Atk(), 90 + 90);
        EXPECT_LE(enemy->Atk(), 139 + 90);
        EXPECT_FALSE(enemy->LastName().empty());
    }
}

TEST_F(BattleMgrTest, TheEventRulesReadTheRunningBattle) {
    BattleEventQueryContext::Install();
    auto& ctx = Config::IEventQueryContext::Require();
    EXPECT_FALSE(ctx.IsInBattle());
    auto enemy = EnemyLogic::New();
    Begin(enemy);
    // Half of the current limit, which the begin has already set; the test compares the ratio, so
    // the random size of the enemy does not matter.
    enemy->SetHp(enemy->GetCurHpLimit() / 2);
    EXPECT_TRUE(ctx.IsInBattle());
    EXPECT_TRUE(ctx.HasRightLeader());
    EXPECT_NEAR(ctx.CurValue(Config::RoleType::Enemy, Config::AttributeType::Hp) /
                    ctx.CurHpLimit(Config::RoleType::Enemy),
                0.5, 0.001);
    battles->BattleEnd(BattleEndType::Win);
    EXPECT_TRUE(ctx.IsInBattle()) << "ending";
    EXPECT_FALSE(ctx.HasRightLeader()) << "the end cleared the enemy";
    // Without an enemy the limit reads as 0 and not as an error, so a rule that divides by it has
    // to ask HasRightLeader first.
    EXPECT_DOUBLE_EQ(ctx.CurHpLimit(Config::RoleType::Enemy), 0);
    // The context is installed globally. The checks above are EXPECTs, which do not leave the
    // test, so a failed one still gets here.
    BattleEventQueryContext::Uninstall();
}

}  // namespace
