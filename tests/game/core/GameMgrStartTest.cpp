/*
 * Takes the game manager through its start and its focus changes: loading content, choosing
 * between character creation and the main scene, swapping scenes, building a reborn life, then
 * saving and paying on focus. Much of this work spreads over frames, so the tests call the
 * manager, step Frames and then read flags, loaded scenes, requested forms, sent events or log
 * lines. The loaded and inited flags are static and several managers are singletons, so state
 * outlives a single call and has to be set before each scenario. A scene switch also needs the
 * begin scene loaded first, or it stops before the managers are initialised.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EnvironmentConfig.h"
#include "config/tables/IMissionQueryContext.h"
#include "config/tables/ISamsaraQueryContext.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/io/Paths.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattleMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/ProfileMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/mainui/BeginWnd.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/core/GameMgrTestFixture.h"
#include "tests/game/support/AskedGuide.h"
#include "tests/game/support/RecordingStoreBridge.h"
#include "tests/game/support/ShippedTables.h"
#include "tests/game/support/StartUpRegistration.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

// A scene that cannot be found and one that is known but not loaded both count as not loaded.
bool Loaded(const char* scene) {
    engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
    return s && s->isLoaded();
}

// Adds scene registration and event recording to the manager fixture, and unloads whichever of the
// two scenes a test left loaded before the base tears its world down.
class GameMgrStartTest : public GameMgrTest {
protected:
    void SetUp() override {
        GameMgrTest::SetUp();
        GameMgr::RegisterScenes();
    }
    void TearDown() override {
        for (const char* scene : {GameMgr::kBeginScene, GameMgr::kMainScene})
            if (Loaded(scene)) engine::SceneManager::UnloadScene(scene);
        GameMgrTest::TearDown();
    }

    // Whether character creation was asked for.
    static bool BeginWndAsked() {
        // The UI pointer is tested first because the fixture clears it at tear-down. Forms stay
        // pending here, so a non-null open parameter shows the request and not a finished window.
        return HotFix::CoreHotFix::UI && HotFix::CoreHotFix::UI->OpenParameter<BeginWnd>() != nullptr;
    }

    game_test_support::SentEvents sent;
    // Refers to the list inside sent, so clearing events clears the recording itself. It has to
    // stay declared after sent, since members are initialised in declaration order.
    std::vector<std::string>& events = sent.names;
};

TEST_F(GameMgrStartTest, StartUpLoadsTheShippedContentInOrderHeadless) {
    testing_support::TempDir data;
    engine::Paths::SetDataDir(data.path());
    engine::Content::Reset();
    auto init = engine::Content::Initialize();
    // The frame limit turns a load that does not finish into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 600 && !init.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(init.IsCompletedSuccessfully());

    // Capturing starts after the content is initialised, so the lines checked below come from the
    // manager's own start.
    engine::LogCapture log;
    auto start = mgr->InitAfterCorvaneFramework();
    for (int i = 0; i < 3000 && !start.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(start.IsCompletedSuccessfully()) << log.Dump();

    // The fixture's bridge records analytics only, so the store kit's init finds no kit to call.
    EXPECT_TRUE(log.Contains("no store kit to call Init"));
    EXPECT_TRUE(log.Contains("Load Event Over"));
    EXPECT_TRUE(GameMgr::IsLoaded);
    // Loading and initialising are separate stages: the tables and player are in, but the managers
    // for a life are set up later, by StartGame.
    EXPECT_FALSE(GameMgr::Inited);
    EXPECT_FALSE(mgr->GotOfflineOver());
    EXPECT_EQ(mgr->GetTimeState(), TimeState::Normal);
    EXPECT_TRUE(mgr->CanGetPracticeInc());
    ASSERT_TRUE(PlayerLogic::Current());
    EXPECT_NE(PlayerLogic::Current(), player) << "InitMgr makes a new player current";
    EXPECT_TRUE(ConfigDataMgr::GetConfig<Config::EnvironmentConfig>(Config::EnvironmentConfig::kConfigType))
        << "the tables are in";
    ConfigDataMgr::UnloadAll();
    engine::Content::Reset();
}

// A null save stands for an empty slot. The chosen slot number must go from ProfileMgr to the
// current player, so that the new character belongs to slot 2.
TEST_F(GameMgrStartTest, AnEmptySlotOpensCharacterCreationWithTheChosenSlotAndLeavesTheScenes) {
    ProfileMgr::Instance()->SetPlayerSave(nullptr);
    ProfileMgr::Instance()->SetCurSaveSymbol(2);
    mgr->StartGame();
    Frames(3);
    EXPECT_TRUE(BeginWndAsked());
    EXPECT_EQ(player->SaveSymbol(), 2);
    EXPECT_FALSE(Loaded(GameMgr::kMainScene));
}

TEST_F(GameMgrStartTest, ASavedLifeSwitchesToTheMainSceneThenInitialisesTheManagers) {
    // The switch unloads this scene; without it the routine stops early and its finish action does
    // not run.
    engine::SceneManager::LoadScene(GameMgr::kBeginScene, engine::LoadSceneMode::Additive);
    // Set to true so that the check below can tell that the switch cleared it.
    GameMgr::IsLoaded = true;
    ProfileMgr::Instance()->SetPlayerSave(player);
    mgr->StartGame();
    // Checked before any frame has run: initialising already at this point would mean that
    // StartGame did not wait for the main scene.
    EXPECT_FALSE(GameMgr::Inited) << "the managers wait for the scene switch";
    Frames(4);
    EXPECT_TRUE(Loaded(GameMgr::kMainScene));
    EXPECT_FALSE(Loaded(GameMgr::kBeginScene));
    EXPECT_TRUE(GameMgr::Inited);
    EXPECT_FALSE(GameMgr::IsLoaded);
    ASSERT_NE(game_test_support::AskedGuide(), nullptr);
    EXPECT_EQ(game_test_support::AskedGuide()->Type(), GuideType::MainFunc);
    EXPECT_EQ(events, (std::vector<std::string>{"guide_st"}));
    EXPECT_FALSE(BeginWndAsked());
}

TEST_F(GameMgrStartTest, AFinishedMainGuideIsNotShownAgain) {
    engine::SceneManager::LoadScene(GameMgr::kBeginScene, engine::LoadSceneMode::Additive);
    // The finished list alone decides this: the start is the same as for a saved life, yet neither
    // the guide nor its event may appear.
    player->FinishGuides().push_back(GuideType::MainFunc);
    ProfileMgr::Instance()->SetPlayerSave(player);
    mgr->StartGame();
    Frames(4);
    EXPECT_TRUE(GameMgr::Inited);
    EXPECT_EQ(game_test_support::AskedGuide(), nullptr);
    EXPECT_TRUE(events.empty());
}

// The routine loads the target first and then unloads the old scene. It stops with a log line if
// the target is already loaded or the old scene is not, and the finish action runs only when both
// steps succeed. The main scene ends up loaded in all three cases.
TEST_F(GameMgrStartTest, SceneRoutinesEndWithTheirLineAndWithoutTheFinishAction) {
    struct Case {
        const char* name;
        bool loadLoaded;
        bool unloadLoaded;
        const char* line;
        bool finished;
    };
    const Case cases[] = {
        {"full road", false, true, nullptr, true},
        {"target already loaded", true, true, "HalvoranMain is Loaded", false},
        {"nothing to unload", false, false, "Begin is not Loaded", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tearing down and setting up by hand gives each case a new world with neither scene
        // loaded; the test framework's own tear-down then ends the last case.
        TearDown();
        SetUp();
        if (c.loadLoaded)
            engine::SceneManager::LoadScene(GameMgr::kMainScene, engine::LoadSceneMode::Additive);
        if (c.unloadLoaded)
            engine::SceneManager::LoadScene(GameMgr::kBeginScene, engine::LoadSceneMode::Additive);
        engine::LogCapture log;
        bool finished = false;
        mgr->ReloadScene(GameMgr::kBeginScene, GameMgr::kMainScene, [&] { finished = true; });
        Frames(4);
        EXPECT_EQ(finished, c.finished);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << log.Dump();
        }
        EXPECT_TRUE(Loaded(GameMgr::kMainScene));
    }
}

// A reborn life is built once on either road: the chooser's (LoadPlayer, then StartGame) and the end of a
// life (StartGame straight, with the ended life still current).
TEST_F(GameMgrStartTest, ARebornLifeIsBuiltOnceOnTheChooserRoadAndAtTheEndOfALife) {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    // The new life draws from the account record like a real start.
    GameQueryContext::Install();
    for (const bool chooserRoad : {true, false}) {
        SCOPED_TRACE(chooserRoad ? "chooser road" : "end of a life");
        events.clear();
        // The form requested in the first round would otherwise still count as asked for in the
        // second.
        HotFix::CoreHotFix::UI->Close<BeginWnd>();
        ASSERT_FALSE(BeginWndAsked());
        auto ended = std::make_shared<PlayerLogic>();
        ended->SetIsInSamsara(true);
        ended->SetSaveSymbol(1);
        ProfileMgr::Instance()->SetPlayerSave(ended);
        if (chooserRoad) {
            mgr->StartGameAfterChooseSave();
        } else {
            // On this road nothing loads the player beforehand, so the ended life is made current
            // by hand. On the chooser road that is left to StartGameAfterChooseSave.
            PlayerLogic::SetCurrent(ended);
            mgr->StartGame();
        }
        Frames(2);
        // Exactly one start event shows that the life was built once; a second build on the
        // chooser road would send it again.
        EXPECT_EQ(std::count(events.begin(), events.end(), "D1_st"), 1);
        EXPECT_TRUE(BeginWndAsked());
        ASSERT_TRUE(PlayerLogic::Current());
        // The ended life must be replaced by another player that is out of samsara but keeps save
        // slot 1.
        EXPECT_NE(PlayerLogic::Current(), ended);
        EXPECT_FALSE(PlayerLogic::Current()->IsInSamsara());
        EXPECT_EQ(PlayerLogic::Current()->SaveSymbol(), 1);
        EXPECT_FALSE(Loaded(GameMgr::kMainScene));
    }
    GameQueryContext::Uninstall();
    ConfigDataMgr::UnloadAll();
}

// Leaving the application saves only a running life that may be saved; coming back pays the offline
// reward under the same guard, and never while time is paused.
TEST_F(GameMgrStartTest, FocusSavesAndPaysOnlyUnderTheSaveGuard) {
    struct Case {
        const char* name;
        bool inited;
        bool dead;
        bool battle;
        bool creating;
        bool offlineOver;
        bool paused;
        bool save;
        bool pay;
    };
    // Each row after the first changes one flag of the running state, so a failure points at a
    // single condition. Pausing is the only change that stops the reward and still lets the game
    // save.
    const Case cases[] = {
        {"running", true, false, false, false, true, false, true, true},
        {"before the managers", false, false, false, false, true, false, false, false},
        {"dead", true, true, false, false, true, false, false, false},
        {"in a battle", true, false, true, false, true, false, false, false},
        {"creating the character", true, false, false, true, true, false, false, false},
        {"offline reward not settled", true, false, false, false, false, false, false, false},
        {"paused: saves, pays nothing", true, false, false, false, true, true, true, false},
    };
    // The real reward runs on the shipped tables, for a life that outlasts it.
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    // The same player serves all rows and ages with each reward, so the limit lies far above the
    // years lived.
    player->SetLifeTimeLimit(1e9);
    player->SetLifeTime(1e6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleMgr::Instance()->SetIsInBattle(c.battle);
        GameMgr::Inited = c.inited;
        player->SetIsDead(c.dead);
        mgr->SetIsCreatePlayer(c.creating);
        mgr->SetGotOfflineOver(c.offlineOver);
        mgr->ChangeTimePauseState(c.paused);
        EXPECT_EQ(mgr->JudgeCanSave(), c.save);
        // A new capture for each row keeps the error line of an earlier save attempt from counting
        // here.
        engine::LogCapture log;
        mgr->OnApplicationFocus(false);
        // No save component here: an attempt to write shows as its error line.
        EXPECT_EQ(log.Contains("ProfileMgr: there is no save component"), c.save);
        // A return pays the time away (20 seconds: 10 years), not the years the chooser set.
        player->SetCanGetOfflineTime(5000);
        player->SetLeftTime(now.AddSeconds(-20));
        // Read anew in each row, because rewards paid in earlier rows stay in the total.
        const double lived = player->TotalLifeTime();
        mgr->OnApplicationFocus(true);
        EXPECT_DOUBLE_EQ(player->TotalLifeTime(), lived + (c.pay ? 10 : 0));
    }
    // The battle flag lives in a singleton and would otherwise carry over into later tests.
    BattleMgr::Instance()->SetIsInBattle(false);
    ConfigDataMgr::UnloadAll();
}

TEST_F(GameMgrStartTest, FocusWithoutInternetPaysNothing) {
    // Replaces the fixture's hook, which reports a connection. Everything else allows the reward,
    // so the unchanged total comes from the missing connection.
    GameMgrHooks::hasInternet = [] { return false; };
    Running();
    mgr->SetGotOfflineOver(true);
    player->SetCanGetOfflineTime(5000);
    player->SetLeftTime(now.AddSeconds(-20));
    const double lived = player->TotalLifeTime();
    mgr->OnApplicationFocus(true);
    EXPECT_DOUBLE_EQ(player->TotalLifeTime(), lived);
}

TEST_F(GameMgrStartTest, InitOtherMgrRaisesTheSpeedUpTimeAndMarksTheLifeInited) {
    // Starts at a value the event would not send, so a listener that was not called shows as -1.
    float raised = -1;
    player->SetSpeedUpLeftTime(42);
    player->OnSpeedUp.AddListener([&](float v) { raised = v; });
    engine::LogCapture log;
    mgr->InitOtherMgr();
    EXPECT_FLOAT_EQ(raised, 42);
    EXPECT_TRUE(GameMgr::Inited);
    // The battle manager is set up for the life: its battle flag reaches the player's passive battle skills.
    std::vector<bool> passive;
    player->OnPassiveBattleSkill.AddListener([&](bool on) { passive.push_back(on); });
    BattleMgr::Instance()->SetIsInBattle(true);
    BattleMgr::Instance()->SetIsInBattle(false);
    // One notification for each change, in order: entering the battle turns the passive skills on
    // and leaving it turns them off.
    EXPECT_EQ(passive, (std::vector<bool>{true, false}));
    // The random-event manager starts the life's countdowns and follows its player.
    EXPECT_EQ(RandEventMgr::Instance()->NormalCd(), RandEventMgr::kNormalCdAtStart);
    EXPECT_EQ(player->OnAdvance.listenerCount(), 1);
}

TEST_F(GameMgrStartTest, TopMarginIsFixedOnTwoScreensElseTheUnsafeHeight) {
    struct Case {
        int w, h;
        float safeHeight;
        float top;
    };
    // The first two sizes give 100 whatever the safe area is: 1520 - 1400 would be 120, and 2280 -
    // 2280 would be 0. The third takes the difference, 1920 - 1850 = 70.
    const Case cases[] = {{720, 1520, 1400, 100}, {1080, 2280, 2280, 100}, {1080, 1920, 1850, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::SetSize(c.w, c.h);
        engine::Screen::SetSafeArea({0, 0, static_cast<float>(c.w), c.safeHeight});
        EXPECT_FLOAT_EQ(GameMgr::TopMargin(), c.top);
    }
    engine::Screen::SetSize(1080, 1920);
}

TEST_F(GameMgrStartTest, QueryContextsAnswerFromTheCurrentPlayer) {
    game_test_support::StartUpRegistration startUp;
    // Set after the registration above, so the answer of 3 shows that the context reads the player
    // when asked and holds no earlier copy.
    player->SetCloudLv(3);
    EXPECT_EQ(Config::ISamsaraQueryContext::Require().CloudLv(), 3);
    EXPECT_EQ(Config::IMissionQueryContext::Require().HighLv(), player->HighLv());
    EXPECT_FALSE(Config::IMissionQueryContext::Require().HasSect());
}

}  // namespace
}  // namespace Halvoran
