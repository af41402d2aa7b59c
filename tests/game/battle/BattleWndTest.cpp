// The battle window from its shipped template, driven by the battle manager's messages: a battle builds
// both role views and hooks the hp displays; the exchanges run while both views stand and are skipped, not
// crashed into, while a view has not arrived or after the end has taken the views; the fists alternate.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattlePara.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/BattleWnd.h"
#include "game/battle/PressPanel.h"
#include "game/battle/RoleUI.h"
#include "game/character/EnemyLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/battle/BattleFixtures.h"
#include "tests/support/TestSupport.h"

namespace battle_wnd_tests {
namespace {

using namespace Corvane::Framework::Runtime;
using Halvoran::BattleMgr;
using Halvoran::BattleWnd;

const char* kLibraryGuid = "6d6d6d6d6d6d6d6d6d6d6d6d6d6d6d6d";

class BattleWndTest : public battle_test_support::BattleFormTest {
protected:
    // withViews false leaves the fighter's template out of the catalog: its views never arrive.
    void Stage(bool withViews) {
        std::vector<std::string> prefabs{"AirWave03", "BodyRepair2", "SkillUI"};
        if (withViews) prefabs.push_back("RoleUI");
        ASSERT_NO_FATAL_FAILURE(
            Launch({{"ui/BattleWnd.json", "ui/MaskUIForm.json"}, prefabs, "BattleWndLibrary", kLibraryGuid}));
        BattleMgr::Instance()->InitMgr();
        Register<BattleWnd>();
        wnd = Open<BattleWnd>(std::any(true));
        ASSERT_NE(wnd, nullptr);
    }

    // A fight as the manager begins one, the begin animation cut short by its end action.
    std::shared_ptr<Halvoran::CharacterLogic> Begin() {
        auto weapon = std::make_shared<Halvoran::ProfessionLogic>();
        weapon->SetId(Halvoran::RoleUI::kWeaponId);
        player->SetProfession(weapon);
        auto enemy = Halvoran::EnemyLogic::New();
        auto body = std::make_shared<Halvoran::ProfessionLogic>();
        body->SetId(Halvoran::RoleUI::kBodyId);
        enemy->SetProfession(body);
        Halvoran::BattlePara para;
        para.SetLeft(player).SetRight(enemy);
        ui->SendUIMessage("BattleWndBattleBeginAni", std::any(para));
        Frames(3);
        wnd->m_LeftRoleBattleBeginRole->StopAni();
        wnd->m_RightRoleBattleBeginRole->StopAni();
        return enemy;
    }

    BattleWnd* wnd = nullptr;
};

TEST_F(BattleWndTest, ABattleBuildsBothViewsHooksTheDisplaysAndRunsTheExchanges) {
    Stage(true);
    auto enemy = Begin();
    BattleMgr* battles = BattleMgr::Instance();
    ASSERT_NE(battles->LeftRole(), nullptr);
    ASSERT_NE(battles->RightRole(), nullptr);
    EXPECT_EQ(battles->LeftRole()->Character(), player);
    EXPECT_EQ(battles->RightRole()->Character(), enemy);
    EXPECT_EQ(enemy->Role(), Halvoran::FightRole::RightLeader);
    EXPECT_EQ(wnd->m_LeftRoleBkgRoleInfo->txtName->text(), player->Name());
    EXPECT_EQ(wnd->m_RightRoleBkgRoleInfo->Role(), enemy);
    EXPECT_TRUE(battles->IsInBattle());
    EXPECT_FALSE(wnd->BeginAniShown());
    Seconds(1.5);
    EXPECT_GE(wnd->Exchanges(), 2) << "the first two exchanges come together a second after the begin";
    EXPECT_EQ(wnd->SkippedExchanges(), 0);
}

TEST_F(BattleWndTest, ExchangesWaitForViewsThatHaveNotArrivedInsteadOfRunningWithoutThem) {
    Stage(false);
    Begin();
    BattleMgr* battles = BattleMgr::Instance();
    EXPECT_EQ(battles->LeftRole(), nullptr);
    Seconds(2);
    EXPECT_TRUE(battles->IsInBattle());
    EXPECT_EQ(wnd->Exchanges(), 0);
    EXPECT_GT(wnd->SkippedExchanges(), 0);
}

TEST_F(BattleWndTest, AfterTheEndTakesTheViewsTheExchangesSkipThem) {
    Stage(true);
    Begin();
    Seconds(1.5);
    const int ran = wnd->Exchanges();
    ASSERT_GT(ran, 0);
    ui->SendUIMessage("BattleWndDestroyAllRoleUI", {});
    Seconds(1);
    EXPECT_EQ(wnd->Exchanges(), ran);
    EXPECT_GT(wnd->SkippedExchanges(), 0);
    EXPECT_EQ(BattleMgr::Instance()->LeftRole(), nullptr);
}

TEST_F(BattleWndTest, TheFistsAlternateAndDoNothingOutsideABattle) {
    Stage(true);
    engine::Button* left = wnd->m_LeftFistButton;
    engine::Button* right = wnd->m_RightFistButton;
    ASSERT_TRUE(left->interactable());
    ASSERT_FALSE(right->interactable());
    wnd->ChangeClickFist(false);
    EXPECT_TRUE(left->interactable()) << "no battle runs: not even the fists switch";
    auto enemy = Begin();
    const double before = enemy->Hp();
    wnd->ChangeClickFist(false);
    EXPECT_FALSE(left->interactable());
    EXPECT_TRUE(right->interactable());
    EXPECT_LT(enemy->Hp(), before) << "an accepted fist hurts the opponent";
    wnd->DebugClick();
    EXPECT_TRUE(left->interactable());
    EXPECT_FALSE(right->interactable());
}

// The gauge taken away in the middle of a charge (the window closed, a new battle) gives the player back
// the attack the charge lowered: it must never stay on the saved player.
TEST_F(BattleWndTest, AGaugeGoneWhileChargingGivesTheAttackBack) {
    Stage(true);
    player->SetAtk(100);
    Begin();
    ASSERT_NE(wnd->m_PressPanel, nullptr);
    Halvoran::PowerProcessUI* gauge = wnd->m_PressPanel->powerProcess;
    ASSERT_NE(gauge, nullptr);
    const double atk = player->GetCurAtk();
    ASSERT_GT(atk, 0);
    gauge->StartMove();
    Frames(2);
    ASSERT_TRUE(gauge->IsMove());
    EXPECT_LT(player->GetCurAtk(), atk) << "charging lowers the attack";
    engine::GameObject::Destroy(gauge->gameObject());
    Frames(1);
    EXPECT_DOUBLE_EQ(player->GetCurAtk(), atk);
}

}  // namespace
}  // namespace battle_wnd_tests
