/*
 * Builds the world the manager's tests run in: hooks with fixed answers, cleared static flags, a
 * UI component whose forms stay pending, a message recorder and a new current player. SetUp runs
 * the base first and TearDown runs it last, so the base world exists for as long as these objects
 * do.
 */
#include "tests/game/core/GameMgrTestFixture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/PendingForms.h"

namespace Halvoran {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

// Defined here because the header only forward-declares UIComponent, and destroying its unique_ptr
// needs the complete type.
GameMgrTest::GameMgrTest() = default;
GameMgrTest::~GameMgrTest() = default;

void GameMgrTest::SetUp() {
    GameTest::SetUp();
    GameMgrHooks::Reset();
    // Reads the member at each call, so a test can move the clock by changing now.
    GameMgrHooks::networkNow = [this] { return now; };
    GameMgrHooks::refreshNetworkTime = [] {};
    GameMgrHooks::hasInternet = [] { return true; };
    GameMgr::IsLoaded = false;
    GameMgr::Inited = false;
    // Forms stay asked for without loading: the manager's tests see what it opens, not the forms' own work.
    game_test_support::KeepFormsPending();
    engine::GameObject* canvas = engine::CreateUIObject("UI");
    canvas->AddComponent<engine::Canvas>();
    auto* config =
        engine::GameObject::Create("UIConfig")->AddComponent<Corvane::Framework::Runtime::UI::UIConfig>();
    config->SetRoot(engine::CreateUIObject("Root", canvas)->transform());
    config->SetTemplatePath("ui");
    ui_ = std::make_unique<HotFix::UI::UIComponent>(*config);
    HotFix::CoreHotFix::UI = ui_.get();
    messages.Listen({"PlayerStatusWndPracticeClick", "ArcheryPanelShootAni", "MainWndRefreshFesDBEnter",
                     "OfflinePanelRefreshInfo"});
    mgr = GameMgr::Instance();
    player = std::make_shared<PlayerLogic>();
    PlayerLogic::SetCurrent(player);
}

void GameMgrTest::TearDown() {
    // CoreHotFix holds a plain pointer into ui_, so it is cleared before the component is
    // destroyed.
    HotFix::CoreHotFix::UI = nullptr;
    ui_.reset();
    game_test_support::LoadFormsAgain();
    player.reset();
    GameTest::TearDown();
}

void GameMgrTest::Running() {
    GameMgr::Inited = true;
    GameMgr::IsLoaded = false;
}

int GameMgrTest::Count(const std::string& key) const {
    return messages.Count(key);
}

}  // namespace Halvoran
