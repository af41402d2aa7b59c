/*
 * Builds the world the item tests run in. The shipped tables are loaded once per suite, while the
 * account record, player and UI are made anew for each test, so changes to a table row outlive a
 * test unless it undoes them. Several of these are reached through globals: SetUp points them at
 * the fixture's objects, and TearDown clears the UI and puts the localization back before the base
 * class cleans up.
 */
#include "tests/game/items/ItemTestFixture.h"

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizedWidgetTemplates.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIConfig.h"
#include "game/common/TipPara.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/ShippedTables.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;

// Defined here because the header only forward-declares UIComponent, and the unique_ptr to it
// needs the full type to be destroyed.
ItemTest::ItemTest() = default;
ItemTest::~ItemTest() = default;

void ItemTest::SetUpTestSuite() {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
}

void ItemTest::TearDownTestSuite() {
    ConfigDataMgr::UnloadAll();
}

void ItemTest::SetUp() {
    GameTest::SetUp();
    // Draws of limited rows read the account's unlocks, as in the game; each test starts with none.
    GeneralInfoLogic::SetInstance(std::make_shared<GeneralInfoLogic>());
    GameQueryContext::Install();
    // The previous localization is kept for TearDown; a test then runs without one until it calls
    // UseTexts.
    savedLoc_ = CoreMain::Loc;
    CoreMain::Loc = nullptr;
    player = std::make_shared<PlayerLogic>();
    PlayerLogic::SetCurrent(player);
    // Forms open from the shipped templates, so rules that show one can be watched through it; the
    // templates use the localized widgets.
    Corvane::Framework::Runtime::Localization::LocalizedWidgetTemplates::Register();
    engine::GameObject* canvas = engine::CreateUIObject("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* standBy = engine::CreateUIObject("StandBy", canvas);
    standBy->SetActive(false);
    auto* config =
        engine::GameObject::Create("UIConfig")->AddComponent<Corvane::Framework::Runtime::UI::UIConfig>();
    config->SetMaskUiFormTemplate("ui/MaskUIForm.json");
    config->SetRoot(engine::CreateUIObject("Root", canvas)->transform());
    config->SetStandBy(standBy->transform());
    config->SetTemplatePath("ui");
    ui_ = std::make_unique<HotFix::UI::UIComponent>(*config);
    // The global is a plain pointer and ui_ stays the owner, so TearDown must clear it before it
    // resets ui_.
    HotFix::CoreHotFix::UI = ui_.get();
    messages.Listen({"TipPanelShowTip", "AirBagRefreshSlotInfo", "AirBagHideBag", "HomeWndResetCurHomeLogic",
                     "HomeWndCreateEarthArea"});
    // Toasts are recorded twice: in messages, in order with the other posts, and here as TipPara,
    // so their text can be read.
    toasts.Listen({"TipPanelShowTip"});
}

void ItemTest::TearDown() {
    HotFix::CoreHotFix::UI = nullptr;
    ui_.reset();
    CoreMain::Loc = savedLoc_;
    player.reset();
    GameTest::TearDown();
}

void ItemTest::UseTexts(const std::map<std::string, std::string>& texts) {
    // A new component is made on each call, so a second call replaces the earlier texts and does
    // not add to them.
    auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
    for (const auto& [key, text] : texts) loc->AddRawString(key, text);
    CoreMain::Loc = loc;
}

std::vector<std::string> ItemTest::ToastTexts() const {
    std::vector<std::string> texts;
    for (const auto& t : toasts) texts.push_back(t.info);
    return texts;
}
