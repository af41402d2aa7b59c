// The pet window, the battle's pet icon and the wild creature of the secret area: feeding and its
// price, the experience bar, the entry lines, the list order after a heart mark, a pet's leap and
// missile, and taming with its run-off rule.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/PetItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/EntryLogic.h"
#include "game/home/CatchPetLogic.h"
#include "game/home/PetInfoPanel.h"
#include "game/home/PetLogic.h"
#include "game/home/PetWidgets.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTables.h"

namespace {

using Halvoran::CatchPetLogic;
using Halvoran::PetInfoPanel;
using Halvoran::PetLogic;

// Windows run here against the shipped tables, loaded once for the suite, so expected prices and
// pet rows come from real data. SetUp gives each test its own player and general info.
class PetWindowTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/PetInfoPanel.json", "ui/PetUI.json"});
        Halvoran::GeneralInfoLogic::SetInstance(std::make_shared<Halvoran::GeneralInfoLogic>());
        PetInfoPanel::RegisterType();
        player = std::make_shared<Halvoran::PlayerLogic>();
        player->SetLifeTimeLimit(1e9);
        player->SetLifeTime(1000);
        Halvoran::PlayerLogic::SetCurrent(player);
    }
    void TearDown() override { FormTest::TearDown(); }

    // rowId must be a row of the shipped pet table, since the lookup result is dereferenced at
    // once.
    std::shared_ptr<PetLogic> Give(int rowId) {
        auto pet = std::make_shared<PetLogic>();
        pet->Init(*Halvoran::ConfigDataMgr::GetPetDataById(rowId));
        player->GetPet(pet);
        return pet;
    }
    PetInfoPanel* Open(const std::shared_ptr<PetLogic>& pet) {
        // The any must hold exactly this shared_ptr type, because std::any_cast makes no
        // conversions. Two frames then pass before the test looks at the panel.
        auto* panel = OpenForm<PetInfoPanel>(std::any(pet));
        Frames(2);
        return panel;
    }

    std::shared_ptr<Halvoran::PlayerLogic> player;
};

// The two prices fit a tenth of the level's experience limit plus one: 100 / 10 + 1 = 11 at level
// 0, and 200 / 10 + 1 = 21 at level 1. The same number is added to the pet's experience.
TEST_F(PetWindowTest, FeedingCostsYearsOfLifeByTheLevelsLimit) {
    auto pet = Give(1);
    PetInfoPanel* panel = Open(pet);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(TimePaused());
    EXPECT_EQ(panel->m_ProgressText->text(), "0/100");
    EXPECT_EQ(panel->m_FeedCostText->text(), "每次喂养消耗寿元：11年");

    // 11 years of life are not enough for a feed of 11; 12 are, and leave 1.
    player->SetLifeTime(11);
    panel->m_FeedButton->Press();
    EXPECT_EQ(pet->Exp(), 0);
    EXPECT_EQ(toasts.back().info, "寿元不足，无法喂养");
    player->SetLifeTime(12);
    panel->m_FeedButton->Press();
    EXPECT_DOUBLE_EQ(player->LifeTime(), 1);
    EXPECT_EQ(pet->Exp(), 11);
    EXPECT_EQ(panel->m_ProgressText->text(), "11/100");

    // At level 1 a feed costs 21 and gives 21.
    player->SetLifeTime(1000);
    // 11 + 89 fills the first level's 100 exactly, so the pet starts level 1 with no experience
    // and the next feed shows up as 21.
    pet->AddExp(89);
    Frames(1);
    ASSERT_EQ(pet->Lv(), 1);
    panel->m_FeedButton->Press();
    EXPECT_EQ(pet->Exp(), 21);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 979);
}

TEST_F(PetWindowTest, FeedingStopsAtTheTopLevelAndWhileWalking) {
    auto pet = Give(1);
    PetInfoPanel* panel = Open(pet);
    pet->SetLv(PetInfoPanel::kMaxFeedLv - 1);
    panel->RefreshPetInfo(pet);
    EXPECT_NE(panel->m_ProgressText->text(), "MAX") << "level 10 can still be fed";
    pet->SetLv(PetInfoPanel::kMaxFeedLv);
    panel->RefreshPetInfo(pet);
    EXPECT_EQ(panel->m_ProgressText->text(), "MAX");
    const double life = player->LifeTime();
    panel->m_FeedButton->Press();
    EXPECT_DOUBLE_EQ(player->LifeTime(), life);
    EXPECT_EQ(toasts.back().info, pet->Name() + "已经长到顶了，再喂也无用");

    // Back at level 0, a refusal can come only from the walk and not from the top-level rule.
    pet->SetLv(0);
    pet->SetIsWalk(true);
    panel->m_FeedButton->Press();
    panel->m_FreeButton->Press();
    EXPECT_DOUBLE_EQ(player->LifeTime(), life);
    EXPECT_EQ(player->Pets().size(), 1u) << "a walking pet is not released";
}

TEST_F(PetWindowTest, TheLinesShowFixedEntriesFirstAndFiveAtMost) {
    auto pet = Give(1);
    // Init may have rolled entries from the shipped row; they go so that the lines show known
    // values.
    pet->PetEntries().clear();
    pet->ExtraEntries().clear();
    // Three fixed and three extra entries make six for five lines. The last two lines show the
    // extra entries worth 20 and 21, and the one worth 22 finds no place. The lists are filled in
    // turn, so the order shown cannot come from the order of insertion.
    for (int i = 0; i < 3; ++i)
        for (auto* list : {&pet->PetEntries(), &pet->ExtraEntries()}) {
            auto entry = std::make_shared<Halvoran::EntryLogic>();
            entry->SetAttrType(Halvoran::Config::AttributeType::Atk);
            entry->SetValue(list == &pet->PetEntries() ? 10 + i : 20 + i);
            list->push_back(entry);
        }
    PetInfoPanel* panel = Open(pet);
    const auto& lines = panel->petEntryInfos;
    for (int i = 0; i < 5; ++i) {
        const std::string want =
            (i < 3 ? pet->PetEntries()[i] : pet->ExtraEntries()[i - 3])->GetEntryDesc(true);
        EXPECT_EQ(lines[i]->txtInfo->text(), want) << "line " << i;
    }
}

TEST_F(PetWindowTest, AHeartMarkMovesThePetAheadInTheList) {
    auto first = Give(1);
    auto second = Give(2);
    auto third = Give(3);
    // This makes the order second, first, third. The heart then moves third past first but not
    // past the carried pet.
    player->ChangePetCarriedState(second);
    PetInfoPanel* panel = Open(third);
    ASSERT_EQ(player->Pets().front(), second) << "the carried pet leads";
    panel->m_HeartButton->Press();
    EXPECT_TRUE(third->HasHeartSymbol());
    ASSERT_EQ(player->Pets().size(), 3u);
    EXPECT_EQ(player->Pets()[0], second);
    EXPECT_EQ(player->Pets()[1], third);
    EXPECT_EQ(player->Pets()[2], first);
    ASSERT_EQ(panel->m_PetDropDown->options().size(), 3u);
    EXPECT_EQ(panel->m_PetDropDown->options()[1].text, third->Name());
    EXPECT_EQ(panel->m_PetDropDown->value(), 1) << "the shown pet stays chosen";
    // Before the mark index 2 was third itself; picking it now must give first, so the drop-down
    // has to follow the new order.
    panel->m_PetDropDown->SetValue(2);
    EXPECT_EQ(panel->curPetLogic, first);
}

TEST_F(PetWindowTest, APhysicalPetLeapsAtItsTargetAndComesBack) {
    auto pet = Give(1);
    ASSERT_EQ(pet->AtkType(), Halvoran::Config::PetAtkType::Physical);
    auto handle =
        Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader::Instantiate("ui/PetUI.json", nullptr);
    // Loading may take several frames; ten is the most the test waits.
    for (int i = 0; i < 10 && !handle.IsDone(); ++i) Frames(1);
    ASSERT_TRUE(handle.IsDone());
    engine::GameObject* go = handle.Result();
    ASSERT_NE(go, nullptr);
    auto* icon = go->AddComponent<Halvoran::PetUI>();
    icon->Init(pet);
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({300, 0, 0});
    const engine::Vector3 start = go->transform()->position();
    icon->AttackTarget(target->transform(), 1);
    // 0.45 seconds catches the pet mid-leap, more than 100 units along towards a target at x =
    // 300. After another second it must stand within half a unit of its start.
    Seconds(0.45);
    EXPECT_GT(go->transform()->position().x, start.x + 100) << "on its way to the target";
    Seconds(1);
    EXPECT_NEAR(go->transform()->position().x, start.x, 0.5) << "back where it stood";
}

// The current player and the account record it reads are put back by the fixture.
using CatchPetLogicTest = game_test_support::GameTest;

// This test loads the shipped tables itself and unloads them at its end, since the plain game
// fixture it uses is not tied to the window suite.
TEST_F(CatchPetLogicTest, TamingAndRunningOff) {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    auto player = std::make_shared<Halvoran::PlayerLogic>();
    Halvoran::PlayerLogic::SetCurrent(player);
    CatchPetLogic wild;
    ASSERT_TRUE(wild.Init(1));
    EXPECT_EQ(wild.CurTameValue(), 0);
    EXPECT_FLOAT_EQ(wild.LeaveRate(), 0.2f);
    int raised = 0;
    wild.OnCurTameValue = [&] { ++raised; };
    for (int i = 0; i < 3; ++i) wild.AddTameValue(20);
    EXPECT_EQ(wild.CurTameValue(), 60);
    EXPECT_EQ(raised, 3);
    wild.AddTameValue(95);
    EXPECT_EQ(wild.CurTameValue(), 100) << "never above what catching needs";

    // A feed's lowered chance counts for one check only.
    wild.AddLeaveExtra(-0.15f);
    int stays = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        // Seeding twice shows the test the roll JudgeLeave is about to use. The chance is 0.2 -
        // 0.15 = 0.05, and a roll of exactly that much still stays.
        engine::Random::InitState(seed);
        const float roll = engine::Random::value();
        engine::Random::InitState(seed);
        // Set again on each pass, because JudgeLeave puts the extra back to 0 and the next check
        // would use the full 0.2.
        wild.SetLeaveExtra(-0.15f);
        EXPECT_EQ(wild.JudgeLeave(), roll < 0.05f);
        EXPECT_EQ(wild.LeaveExtra(), 0);
        stays += roll >= 0.05f;
    }
    EXPECT_GT(stays, 300);

    // Far below zero it runs off whatever the roll.
    wild.SetCurTameValue(-31);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_TRUE(wild.JudgeLeave());
    }

    // The permission has to be in place before Init, as the full taming value is expected right
    // after it.
    player->SetCanTamePetDirect(true);
    CatchPetLogic tame;
    ASSERT_TRUE(tame.Init(1));
    EXPECT_EQ(tame.CurTameValue(), 100) << "a direct tamer catches at once";
    auto pet = tame.GetPet();
    ASSERT_NE(pet, nullptr);
    // GetPet hands the pet to the current player as well as returning it.
    EXPECT_EQ(player->Pets().size(), 1u);
    EXPECT_EQ(pet->Id(), 1);
    EXPECT_FALSE(CatchPetLogic().Init(99999)) << "a row the table lacks";
    Halvoran::ConfigDataMgr::UnloadAll();
}

}  // namespace
