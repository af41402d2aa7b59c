/*
 * Sets up the world each character test runs in. The tables are loaded once for the whole suite,
 * while every test gets its own canvas, UI component and message spies on top of the base fixture.
 * Tests reach the UI component only through the global CoreHotFix::UI pointer, so teardown works
 * backwards from that pointer to the base.
 */
#include "tests/game/character/CharacterTestFixture.h"

#include "config/model/ConfigDataMgr.h"
#include "engine/io/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIConfig.h"
#include "game/common/TipPara.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/PendingForms.h"
#include "tests/game/support/ShippedTables.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

CharacterTest::CharacterTest() = default;
// Defined here and not in the header, because ui_ owns a type the header only forward declares and
// deleting it needs the full type.
CharacterTest::~CharacterTest() = default;

void CharacterTest::SetUpTestSuite() {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
}

void CharacterTest::TearDownTestSuite() {
    ConfigDataMgr::UnloadAll();
}

void CharacterTest::SetUp() {
    GameTest::SetUp();
    PlayerLogic::SetCurrent(nullptr);
    // Forms stay asked for without loading, so a rule that opens one is seen through the UI component.
    game_test_support::KeepFormsPending();
    engine::GameObject* canvas = engine::CreateUIObject("UI");
    canvas->AddComponent<engine::Canvas>();
    auto* config =
        engine::GameObject::Create("UIConfig")->AddComponent<Corvane::Framework::Runtime::UI::UIConfig>();
    config->SetRoot(engine::CreateUIObject("Root", canvas)->transform());
    config->SetTemplatePath("ui");
    // Root and template path are set first, so the component is built from a finished config.
    ui_ = std::make_unique<HotFix::UI::UIComponent>(*config);
    HotFix::CoreHotFix::UI = ui_.get();
    messages.Listen({"TipPanelShowTip", "AirBagRefreshSlotInfo", "PlayerStatusWndChangeShowTipState"});
    toasts.Listen({"TipPanelShowTip"});
}

void CharacterTest::TearDown() {
    // The global is a raw pointer into ui_, so it is cleared before the component is destroyed.
    HotFix::CoreHotFix::UI = nullptr;
    ui_.reset();
    game_test_support::LoadFormsAgain();
    GameTest::TearDown();
}

std::shared_ptr<PlayerLogic> CharacterTest::MakeCurrentPlayer() {
    auto player = std::make_shared<PlayerLogic>();
    PlayerLogic::SetCurrent(player);
    return player;
}

std::vector<std::string> CharacterTest::ToastTexts() const {
    std::vector<std::string> texts;
    for (const auto& t : toasts) texts.push_back(t.info);
    return texts;
}
