// The fighter's view from its shipped template: a beam fighter's fall withdraws the beam once and shows
// the fall even when the end of the fight takes the effect first; a weapon or body fighter falls on its
// turn even when the end has restored its hp; a destroyed view is skipped by whatever
// still runs for it; a fallen body strikes the wall and leaves one mark; the duel hp fill never divides
// by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedWidgetTemplates.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/BattleWndParas.h"
#include "game/battle/RoleUI.h"
#include "game/character/EnemyLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/home/PetLogic.h"
#include "game/home/PetWidgets.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/battle/BattleFixtures.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Halvoran;

namespace {

// Puts a fighter's view made from its shipped template on a small stage and plays moments of a
// fight on it. View and BeamView build the view around the fixture's player. Cases then change hp,
// call the view or the battle manager, and let frames run. DeathsShown is the main witness, since
// a fall has to be shown exactly once whichever call or tween brings it about. The manager, the
// player and the framework's globals are shared, so cases put back what they change there.
class RoleViewTest : public battle_test_support::BattleLogicTest {
protected:
    void SetUp() override {
        BattleLogicTest::SetUp();
        // Pictures are drawn flat: the stage carries none.
        form_test_support::ResetFrameworkGlobals();
        // The fighter's and the window's templates: engine components and localized texts.
        engine::TemplateRegistry::RegisterEngineComponents();
        // Both kinds of component have to be registered before a template that uses them is made.
        Corvane::Framework::Runtime::Localization::LocalizedWidgetTemplates::Register();
        form_test_support::ContentStage stage(content_.path());
        for (const char* name : {"RoleUI", "AirWave03", "BodyRepair2", "BattleWnd", "PetUI"}) {
            const std::string file = std::string("ui/") + name + ".json";
            stage.Copy(file);
            stage.Entry(name, file, "Template", {"Prefab"});
        }
        ASSERT_TRUE(stage.Finish(data_.path()));
        // Parent of whatever Make creates without a parent of its own. It gets a RectTransform
        // because its children are UI objects.
        root = engine::GameObject::Create("Stage");
        engine::RectTransform::Ensure(root);
    }
    void TearDown() override {
        // Both paths led into this case's temporary folders, which go away with the fixture, so
        // they are dropped before the base is torn down.
        engine::Paths::SetContentDir("");
        engine::Paths::SetDataDir("");
        form_test_support::ResetFrameworkGlobals();
        BattleLogicTest::TearDown();
    }

    // The profession's id decides what kind of fighter the view shows. It is set on the shared
    // player before Init, and a later call replaces it for every view of that player.
    RoleUI* View(int professionId, engine::Vector2 at = {0, 0}) {
        auto profession = std::make_shared<ProfessionLogic>();
        profession->SetId(professionId);
        player->SetProfession(profession);
        engine::GameObject* go = Make("RoleUI");
        if (!go) return nullptr;
        engine::RectTransform::Of(go)->SetAnchoredPosition(at);
        RoleUI* view = go->AddComponent<RoleUI>();
        view->Init(player, FightRole::LeftLeader);
        return view;
    }
    // An object of a staged template, made as the game makes it.
    engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
        // Holds the log while the template loads, so that a failure can print the reason next to
        // the name.
        engine::LogCapture log;
        auto made = engine::Content::InstantiateAsync(name, parent ? parent : root);
        for (int k = 0; k < 10 && !made.IsDone(); ++k) Frames(1);
        engine::GameObject* go = made.IsDone() ? made.Result() : nullptr;
        EXPECT_NE(go, nullptr) << name << "\n" << log.Dump();
        return go;
    }
    RoleUI* BeamView() {
        RoleUI* view = View(RoleUI::kBeamId);
        if (!view) return nullptr;
        // The effect loads asynchronously and nobody waits on the task; the three frames after it
        // give it time to arrive.
        view->SetEffect().Forget();
        Frames(3);
        EXPECT_NE(view->Effect(), nullptr) << "the beam effect is made";
        return view;
    }

    engine::GameObject* root = nullptr;

private:
    testing_support::TempDir content_, data_;
};

TEST_F(RoleViewTest, AFallenBeamFighterWithdrawsItsBeamOnceAndFallsOnce) {
    RoleUI* view = BeamView();
    ASSERT_NE(view, nullptr);
    player->SetHp(player->GetCurHpLimit());
    // Twelve frames leave room for the 0.1 s tween to run out, so a wrongly shown fall would be
    // counted by then.
    view->SetBlaster(200, 0.1f, 0);
    Frames(12);
    EXPECT_EQ(view->DeathsShown(), 0) << "a living fighter's beam reaches out";
    player->SetHp(0);
    // The same call with hp at zero takes the beam back. IsOver is set at once, while the fall and
    // the hiding of the effect come when the tween ends.
    view->SetBlaster(200, 0.1f, 0);
    EXPECT_TRUE(view->IsOver());
    Frames(12);
    EXPECT_EQ(view->DeathsShown(), 1);
    EXPECT_FALSE(view->Effect()->activeSelf()) << "the withdrawn beam is hidden";
    view->SetBlaster(300, 0.1f, 0);
    Frames(12);
    EXPECT_EQ(view->DeathsShown(), 1) << "a withdrawn beam stays withdrawn";
}

TEST_F(RoleViewTest, TheEndOfTheFightTakingTheEffectStillShowsTheFallItsBeamOwed) {
    RoleUI* view = BeamView();
    ASSERT_NE(view, nullptr);
    player->SetHp(0);
    // The tween takes 0.5 s and no frame runs before ClearEffect, so the fall is still owed when
    // the effect is taken. ClearEffect has to show it itself.
    view->SetBlaster(200, 0.5f, 0);
    view->ClearEffect();
    EXPECT_EQ(view->Effect(), nullptr);
    EXPECT_EQ(view->DeathsShown(), 1);
    // Runs past the moment the tween would have ended, when a tween still alive would show a
    // second fall.
    Frames(40);
    EXPECT_EQ(view->DeathsShown(), 1) << "the killed tween owes nothing more";
    view->ClearEffect();
    EXPECT_EQ(view->DeathsShown(), 1);
}

TEST_F(RoleViewTest, AWeaponOrBodyFighterWhoseHpTheEndRestoredStillFallsOnItsTurn) {
    for (int id : {RoleUI::kWeaponId, RoleUI::kBodyId}) {
        RoleUI* view = View(id);
        ASSERT_NE(view, nullptr);
        BattlePerformancePara para;
        para.SetWeaponPos({100, 0, 0}, 0.1f).SetCharacterPos({100, 0, 0}, 0.1f);
        view->RefreshBattlePerformance(para);
        EXPECT_EQ(view->DeathsShown(), 0) << "profession " << id << " standing";
        player->SetHp(0);
        // Hp is full again before the view is refreshed, so looking at the current hp would miss
        // the fall. The view has to keep it from the moment hp reached zero.
        player->SetHp(player->GetCurHpLimit());
        view->RefreshBattlePerformance(para);
        EXPECT_EQ(view->DeathsShown(), 1) << "profession " << id << " fell before the restore";
        // Removed at once and not at the end of the frame, because the next round's view uses the
        // same player and changes its hp.
        engine::GameObject::DestroyImmediate(view->gameObject());
    }
}

// Both fighters fallen when the beams are split: there is no share, and both beams withdraw.
TEST_F(RoleViewTest, WhenBothFightersHaveFallenBothBeamsWithdraw) {
    RoleUI* left = BeamView();
    ASSERT_NE(left, nullptr);
    auto enemy = EnemyLogic::New();
    enemy->SetProfession(player->Profession());
    engine::GameObject* go = Make("RoleUI");
    ASSERT_NE(go, nullptr);
    RoleUI* right = go->AddComponent<RoleUI>();
    right->Init(enemy, FightRole::RightLeader);
    right->SetEffect().Forget();
    Frames(3);
    // The manager needs both: the leaders' hp gives each beam its part of the length, and the
    // views draw it.
    battles->SetLeftRole(left);
    battles->SetRightRole(right);
    battles->SetLeftLeader(player);
    battles->SetRightLeader(enemy);
    player->SetHp(player->GetCurHpLimit());
    enemy->SetHpLimit(100);
    enemy->SetHp(100);
    battles->SetBlasterLength(0.1f);
    Frames(12);
    EXPECT_FALSE(left->IsOver());
    EXPECT_FALSE(right->IsOver());
    player->SetHp(0);
    enemy->SetHp(0);
    // Both hps are 0, so a share would be 0 / 0. Each beam has to be marked as over without one.
    battles->SetBlasterLength(0.1f);
    EXPECT_TRUE(left->IsOver());
    EXPECT_TRUE(right->IsOver());
    Frames(12);
    EXPECT_EQ(left->DeathsShown(), 1);
    EXPECT_EQ(right->DeathsShown(), 1);
    // The manager outlives this case's use of the two fighters, so it lets go of them here.
    battles->SetLeftLeader(nullptr);
    battles->SetRightLeader(nullptr);
}

TEST_F(RoleViewTest, WhatStillRunsForADestroyedViewSkipsIt) {
    RoleUI* view = BeamView();
    ASSERT_NE(view, nullptr);
    battles->SetLeftRole(view);
    player->SetHp(player->GetCurHpLimit());
    // Three things are set going on the view before it is destroyed: the beam's tween, the hurt
    // effect and the fall. None of them gets a frame to finish first.
    view->SetBlaster(200, 0.5f, 0);
    view->ExtraHurtEffect();
    player->SetHp(0);
    view->NormalDeadAni();
    engine::GameObject::Destroy(view->gameObject());
    Frames(60);
    EXPECT_EQ(battles->LeftRole(), nullptr) << "the manager holds the view weakly";
    // With the battle marked as running, these calls go through the manager to the left side,
    // whose view is gone, and have to pass over it.
    battles->SetIsInBattle(true);
    battles->AttackRoleExtra(FightRole::LeftLeader, 10);
    battles->SetBlasterLength(0.1f);
    battles->BeginShootBoth();
    // There is nothing to compare: reaching this line without a crash is the result.
    SUCCEED() << "nothing reached the destroyed view";
}

TEST_F(RoleViewTest, AFallenBodyStrikesTheWallAndLeavesOneMarkUntilTheWallIsCleaned) {
    engine::GameObject* form = Make("BattleWnd");
    ASSERT_NE(form, nullptr);
    engine::GameObject* wallObject = form->Find("WallPanel");
    ASSERT_NE(wallObject, nullptr);
    WallPanel* wall = wallObject->AddComponent<WallPanel>();
    wall->Init();
    ASSERT_NE(wall->downWall, nullptr);
    engine::GameObject* anchor = form->Find("PosLeft");
    ASSERT_NE(anchor, nullptr);
    RoleUI* view = View(RoleUI::kWeaponId);
    ASSERT_NE(view, nullptr);
    // The view has to sit under the window's own anchor, so that the falling body and the wall
    // share one layout.
    view->gameObject()->SetParent(anchor);
    engine::RectTransform::Of(view->gameObject())->SetAnchoredPosition({0, 0});
    player->SetHp(0);
    view->NormalDeadAni();
    // Waits for the first mark and no longer than 240 frames, so a body that misses the floor
    // fails the check below.
    for (int k = 0; k < 240 && wall->downWall->Bloods().empty(); ++k) Frames(1);
    ASSERT_EQ(wall->downWall->Bloods().size(), 1u) << "the body reached the floor";
    // The body may stay in touch with the floor. These frames would let a second mark appear, and
    // they give the first one time to grow to its full scale of 200.
    Frames(30);
    EXPECT_EQ(wall->downWall->Bloods().size(), 1u) << "one strike, one mark";
    engine::GameObject* mark = wall->downWall->Bloods().front().Get();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_NEAR(mark->transform()->localScale().x, 200, 1) << "the mark has grown";
    wall->CleanAllBlood();
    EXPECT_TRUE(wall->downWall->Bloods().empty());
}

// The player's first pet stands under its view and, at an exchange, attacks the other side, whose picture
// shows the hurt when the attack lands; another fighter brings no pet.
TEST_F(RoleViewTest, ThePlayersFirstPetFightsBesideItAndItsAttackHurtsTheOtherSide) {
    auto pet = std::make_shared<PetLogic>();
    // Added before InitPet, which makes the pet's view from the player's list.
    player->Pets().push_back(pet);
    RoleUI* view = View(RoleUI::kWeaponId);
    ASSERT_NE(view, nullptr);
    view->InitPet().Forget();
    Frames(3);
    ASSERT_EQ(view->PetUIs().size(), 1u);
    engine::GameObject* petObject = view->PetUIs().front().Get();
    ASSERT_NE(petObject, nullptr);
    PetUI* petView = petObject->GetComponent<PetUI>();
    ASSERT_NE(petView, nullptr);
    EXPECT_EQ(petView->logic, pet);

    auto foe = EnemyLogic::New();
    auto profession = std::make_shared<ProfessionLogic>();
    profession->SetId(RoleUI::kWeaponId);
    foe->SetProfession(profession);
    engine::GameObject* foeObject = Make("RoleUI");
    ASSERT_NE(foeObject, nullptr);
    engine::RectTransform::Of(foeObject)->SetAnchoredPosition({400, 0});
    RoleUI* foeView = foeObject->AddComponent<RoleUI>();
    foeView->Init(foe, FightRole::RightLeader);
    foeView->InitPet().Forget();
    Frames(3);
    EXPECT_TRUE(foeView->PetUIs().empty()) << "only the player brings a pet";
    ASSERT_NE(foeView->RoleImage(), nullptr);
    const engine::Vector3 before = foeView->RoleImage()->transform()->localPosition();

    // The pet finds the one it hurts through the manager's right side, and the fight has to be
    // marked as running.
    BattleMgr::Instance()->SetRightRole(foeView);
    BattleMgr::Instance()->SetIsInBattle(true);
    petView->StartAttack(0.2f);
    // Six frames of 0.0166 s are about 0.1 s, half the interval of 0.2 s. The sixty after them add
    // a full second, so the attack has landed by then.
    Frames(6, 0.0166);
    EXPECT_EQ(foeView->RoleImage()->transform()->localPosition().x, before.x) << "not before its interval";
    Frames(60, 0.0166);
    EXPECT_FLOAT_EQ(foeView->RoleImage()->transform()->localPosition().x, -15) << "the hurt was shown";
    EXPECT_FLOAT_EQ(foeView->RoleImage()->transform()->localPosition().y, 25);
    // The manager is shared beyond this case, so the mark is taken back.
    BattleMgr::Instance()->SetIsInBattle(false);
}

TEST_F(RoleViewTest, TheDuelHpDisplayShowsBothNumbersAndNeverDividesByZero) {
    engine::GameObject* go = engine::GameObject::Create("Info", root);
    engine::RectTransform::Ensure(go);
    // Makes the object at the end of a path and any parents still missing. HpBkg/HpFill first
    // creates HpBkg, and HpBkg/txtHp then finds it and adds to it.
    auto part = [go](const char* path) {
        engine::GameObject* at = go;
        std::string rest = path;
        for (std::size_t cut; (cut = rest.find('/')) != std::string::npos; rest = rest.substr(cut + 1)) {
            engine::GameObject* next = at->Find(rest.substr(0, cut));
            at = next ? next : engine::GameObject::Create(rest.substr(0, cut), at);
        }
        return engine::GameObject::Create(rest, at);
    };
    part("HeadIcon")->AddComponent<engine::Image>();
    part("HpBkg/HpFill")->AddComponent<engine::Image>();
    part("HpBkg/txtHp")->AddComponent<engine::Text>();
    part("Name")->AddComponent<engine::Text>();
    part("SectName")->AddComponent<engine::Text>();
    RoleInfo* info = go->AddComponent<RoleInfo>();
    // Comes after the children are built, since Init looks them up under the object.
    info->Init();
    struct Case {
        double hp, lim;
        const char* text;
        float fill;
    };
    // The text rounds both numbers up, so 12.2 of 40.1 reads 13/41, while the fill uses the
    // unrounded values. The fills fit a divisor of at least 1: 0.4 of 0.5 gives 0.4 / 1 = 0.4, and
    // 0 of 0 gives 0.
    for (const Case& c : {Case{50, 100, "50/100", 0.5f}, Case{0, 0, "0/0", 0.0f}, Case{0.4, 0.5, "1/1", 0.4f},
                          Case{12.2, 40.1, "13/41", static_cast<float>(12.2 / 40.1)}}) {
        info->SetApoHpInfo(c.hp, c.lim);
        EXPECT_EQ(info->txtHp->text(), c.text) << c.hp << " of " << c.lim;
        EXPECT_FALSE(std::isnan(info->hpFill->fillAmount()));
        EXPECT_NEAR(info->hpFill->fillAmount(), c.fill, 1e-5) << c.hp << " of " << c.lim;
    }
}

}  // namespace
