/*
 * Builds and takes down the world for the cultivation tests. The shipped tables are loaded once
 * per suite, while the player, query context and UI component are made anew for each test.
 * Localization is taken out during a test and put back afterwards, unless UseTexts installs its
 * own.
 */
#include "tests/game/cultivation/CultivationTestFixture.h"

#include <algorithm>

#include "config/model/ConfigDataMgr.h"
#include "config/model/IConfigQueryContext.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/ShippedTables.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;

CultivationTest::CultivationTest() = default;
CultivationTest::~CultivationTest() = default;

void CultivationTest::SetUpTestSuite() {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
}

void CultivationTest::TearDownTestSuite() {
    ConfigDataMgr::UnloadAll();
}

void CultivationTest::SetUp() {
    GameTest::SetUp();
    GeneralInfoLogic::SetInstance(nullptr);
    GameQueryContext::Install();
    savedLoc_ = CoreMain::Loc;
    CoreMain::Loc = nullptr;
    player = std::make_shared<PlayerLogic>();
    PlayerLogic::SetCurrent(player);
    ui_ = std::make_unique<HotFix::UI::UIComponent>();
    HotFix::CoreHotFix::UI = ui_.get();
    // The listener is attached to the test's own UI component, so that one has to exist first.
    messages.Listen(
        {"TipPanelShowTip", "MainWndChangeEnv", "ItemInfoRefreshSamsaraTime", "AirBagRefreshSlotInfo"},
        ui_.get());
}

void CultivationTest::TearDown() {
    // The global pointer is cleared before its owner is reset, so it does not dangle during the
    // destruction.
    HotFix::CoreHotFix::UI = nullptr;
    ui_.reset();
    CoreMain::Loc = savedLoc_;
    player.reset();
    GameTest::TearDown();
}

void CultivationTest::UseTexts(const std::map<std::string, std::string>& texts) {
    // The component replaces the global localization until TearDown restores the saved one.
    auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
    for (const auto& [key, text] : texts) loc->AddRawString(key, text);
    CoreMain::Loc = loc;
}

int CultivationTest::Posted(const std::string& key) const {
    return messages.Count(key);
}
