// Loading a saved life through the game manager: the load steps run in their order on the life made
// current, and each one reloads what the life holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/Log.h"
#include "framework/ui/UIFormType.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/core/ProfileMgr.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/core/GameMgrTestFixture.h"
#include "tests/game/support/ShippedTables.h"

namespace Halvoran {
namespace {

// Each counts how often it was loaded.
template <class Base>
class Counted : public Base {
public:
    // Counts the call and then runs the real Load, so the object ends up loaded as in the game. It
    // is reached through a base pointer, as the life holds it.
    void Load() override {
        ++loads;
        Base::Load();
    }
    int loads = 0;
};

// Works on the static list of load steps. Tests may overwrite the steps in place, so SetUp copies
// the list and TearDown puts it back.
class LoadStepsTest : public GameMgrTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        GameMgrTest::SetUp();
        GameQueryContext::Install();
        savedSteps = PlayerLogic::LoadSteps();
    }
    void TearDown() override {
        PlayerLogic::LoadSteps() = savedSteps;
        // The save slot belongs to the shared profile manager, so the test's life is taken out of
        // it before the next test.
        ProfileMgr::Instance()->SetPlayerSave(nullptr);
        GameMgrTest::TearDown();
    }

    // Every step only writes its name, and whether its life was current then.
    void RecordSteps() {
        // Only the action of a step is replaced: names and order stay those of the game. The new
        // actions hold a pointer to this fixture, so they must not outlive it, which the restore
        // in TearDown ensures.
        for (PlayerLogic::LoadStep& step : PlayerLogic::LoadSteps())
            step.run = [this, name = std::string(step.name)](PlayerLogic& p) {
                ran.push_back(name);
                if (PlayerLogic::Current().get() != &p) ranOnAnotherLife = true;
            };
    }

    // Runs the one step of that name on p.
    static void RunStep(const std::string& name, PlayerLogic& p) {
        // Stops at the first step of that name. An unknown name is reported as a failure, so a
        // renamed step cannot turn a test into one that runs nothing and passes.
        for (const PlayerLogic::LoadStep& step : PlayerLogic::LoadSteps())
            if (name == step.name) return step.run(p);
        ADD_FAILURE() << "no load step " << name;
    }

    std::vector<PlayerLogic::LoadStep> savedSteps;
    std::vector<std::string> ran;
    bool ranOnAnotherLife = false;
};

TEST_F(LoadStepsTest, ASavedLifeBecomesCurrentAndRunsItsStepsInOrder) {
    // The steps are swapped before loading, so the order can be read without any real step working
    // on this bare life.
    RecordSteps();
    auto saved = std::make_shared<PlayerLogic>();
    ProfileMgr::Instance()->SetPlayerSave(saved);
    mgr->LoadPlayer();
    EXPECT_EQ(PlayerLogic::Current(), saved);
    EXPECT_FALSE(ranOnAnotherLife);
    // The whole list is compared, so a step that is added, dropped, repeated or moved fails here.
    // A deliberate change to the steps has to be made in this list too.
    const std::vector<std::string> order = {
        "LoadHomeAttr",
        "LoadPets",
        "LoadEnvironment",
        "LoadTalents",
        "InitSamsara",
        "LoadHome",
        "LoadSuperEquip",
        "LoadMission",
        "LoadItems",
        "LoadLearntGongfa",
        "DealGotItems",
        "SetExpLimit",
        "CurDoingMissionCount",
        "LoadOnSaleItem",
        "LoadBuff",
        "DealFinishBuff",
        "OfflinePanelRefreshInfo",
        "ResetBoxRealRewards",
        "LoadTree",
        "HasExpLimit",
        "LoadFish",
        "LoadTransactionItem",
        "LoadLearntXinfas",
    };
    EXPECT_EQ(ran, order);
}

TEST_F(LoadStepsTest, NewAndRebornLivesRunNoLoadStep) {
    struct Case {
        const char* name;
        bool hasSave;
        bool inSamsara;
    };
    // There are two ways to start without loading: no save at all, and a save whose life is in
    // samsara. In both, the manager makes another life current, and the saved one is left unused.
    for (const Case& c : {Case{"empty slot", false, false}, Case{"ended life", true, true}}) {
        SCOPED_TRACE(c.name);
        RecordSteps();
        ran.clear();
        std::shared_ptr<PlayerLogic> saved;
        if (c.hasSave) {
            saved = std::make_shared<PlayerLogic>();
            saved->SetIsInSamsara(c.inSamsara);
        }
        ProfileMgr::Instance()->SetPlayerSave(saved);
        mgr->LoadPlayer();
        EXPECT_TRUE(ran.empty());
        ASSERT_NE(PlayerLogic::Current(), nullptr);
        EXPECT_NE(PlayerLogic::Current(), saved);
    }
}

TEST_F(LoadStepsTest, TheStepsReloadEveryHeldObjectOnceAndSkipEmptyEntries) {
    auto saved = std::make_shared<PlayerLogic>();
    auto herb = std::make_shared<Counted<HerbLogic>>();
    saved->HomeHerbs() = {herb, nullptr};
    auto superEquip = std::make_shared<Counted<EquipItemLogic>>();
    superEquip->SetIsSuperEquip(true);
    // The empty entry comes first here, so a loop that stopped at it instead of skipping it would
    // never load the equip behind it.
    saved->SuperEquip() = {nullptr, superEquip};
    auto onSale = std::make_shared<Counted<ItemLogic>>();
    saved->OnSaleItems() = {{onSale, nullptr}, {nullptr, nullptr}};
    auto buried = std::make_shared<Counted<ItemLogic>>();
    saved->TreeItems()[TreeSlotPos::Second] = buried;
    saved->TreeItems()[TreeSlotPos::Third] = nullptr;
    auto fish = std::make_shared<Counted<FishLogic>>();
    saved->Fishes() = {fish, nullptr};
    auto pearl = std::make_shared<Counted<LakePearlLogic>>();
    saved->SetLakePearl(pearl);
    // A sum left over from the save must be cleared by the load. If it stayed, the buffs would be
    // added on top of it and grow with each load.
    saved->HomeAttrs()[Config::HomeBuffType::HerbGrowSpeed] = {2.0f, 10.0f};
    // The life runs no mission, so the saved 3 is out of step with it. Loading counts again from
    // the running missions and gets 0.
    saved->SetCurDoingMissionCount(3);
    ProfileMgr::Instance()->SetPlayerSave(saved);

    mgr->LoadPlayer();

    // Exactly one load each: a second would mean that two steps cover the same object, and none
    // that its container is passed over.
    EXPECT_EQ(herb->loads, 1);
    EXPECT_EQ(superEquip->loads, 1);
    EXPECT_EQ(onSale->loads, 1);
    EXPECT_EQ(buried->loads, 1);
    EXPECT_EQ(fish->loads, 1);
    EXPECT_EQ(pearl->loads, 1);
    EXPECT_TRUE(saved->HomeAttrs().empty()) << "the home buffs sum them again";
    EXPECT_EQ(saved->CurDoingMissionCount(), 0);
    EXPECT_EQ(Count("OfflinePanelRefreshInfo"), 1);
}

TEST_F(LoadStepsTest, TheHomeStepAsksForTheHiddenHomeWindowAndStillLoadsTheHerbs) {
    // Without the window class the step goes on; the window's own tests open it for real.
    Corvane::Framework::Runtime::HotFix::UI::UIFormType::Unregister("HomeWnd");
    auto herb = std::make_shared<Counted<HerbLogic>>();
    player->HomeHerbs() = {herb};
    engine::LogCapture log;
    // The step runs alone, so both the warning and the herb's load come from it. The herb shows
    // that the step goes on after the window could not be opened.
    RunStep("LoadHome", *player);
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Warning, "PlayerLogic: the form HomeWnd is not registered; skipped"))
        << log.Dump();
    EXPECT_EQ(herb->loads, 1);
}

TEST_F(LoadStepsTest, ALifeWithoutLakePearlLoadsItsFish) {
    auto fish = std::make_shared<Counted<FishLogic>>();
    // No pearl is set on this life, so LoadFish has to load the fish without relying on one.
    player->Fishes() = {fish};
    player->LoadFish();
    EXPECT_EQ(fish->loads, 1);
}

TEST_F(LoadStepsTest, TheExperienceLimitHoldsUpToTheTenthMajorLevel) {
    struct Case {
        int32_t highLv;
        bool limited;
    };
    for (const Case& c : {Case{0, true}, Case{10, true}, Case{11, false}, Case{30, false}}) {
        SCOPED_TRACE(c.highLv);
        player->SetHighLv(c.highLv);
        // The flag is first set to the opposite of what is expected, so the step must write it in
        // both directions. Level 10 still has the limit and 11 is the first without it.
        player->SetHasExpLimit(!c.limited);
        RunStep("HasExpLimit", *player);
        EXPECT_EQ(player->HasExpLimit(), c.limited);
    }
}

}  // namespace
}  // namespace Halvoran
