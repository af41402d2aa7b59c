/*
 * Builds the surroundings the account-record tests run in and takes them down again. The tables
 * are loaded once per suite, while the channel setting, texts, UI component and record are made
 * anew for each test. Several of these are published through globals, which tear-down clears or
 * puts back.
 */
#include "tests/game/core/GeneralInfoTestFixture.h"

#include <any>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "framework/core/CoreMain.h"
#include "framework/core/build/ChannelSetting.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/ShippedTables.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;
using CorvaneBuild::Runtime::ChannelSetting;

// Defined here, not in the header, because the unique_ptr member needs the complete UIComponent
// type, which the header only forward-declares.
GeneralInfoTest::GeneralInfoTest() = default;
GeneralInfoTest::~GeneralInfoTest() = default;

void GeneralInfoTest::SetUpTestSuite() {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
}

void GeneralInfoTest::TearDownTestSuite() {
    ConfigDataMgr::UnloadAll();
}

void GeneralInfoTest::SetUp() {
    GameTest::SetUp();
    // The raw string stops after an opening quote, so the pieces join to "ApplicationIdentifier":
    // "net.halvoran.test" and the closing braces.
    ChannelSetting::SetInstanceForTests(ChannelSetting::FromJson(
        std::string(R"({"Config": {"Name": "Test", "ApplicationIdentifier": ")") + kPackage + "\"}}",
        "test"));
    savedLoc_ = CoreMain::Loc;
    auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
    loc->AddRawString(kCardAdded, "收入{0}");
    loc->AddRawString(kCardsFull, "卡册已满");
    CoreMain::Loc = loc;
    ui_ = std::make_unique<HotFix::UI::UIComponent>();
    // The global is a plain pointer; ui_ keeps the ownership.
    HotFix::CoreHotFix::UI = ui_.get();
    toasts.Listen({"TipPanelShowTip"}, ui_.get());
    record = std::make_shared<GeneralInfoLogic>();
    GeneralInfoLogic::SetInstance(record);
    // Taken last, so that saves asked for during set-up are not counted.
    savesAtStart = ProfileMgr::RecordSaveRequests();
}

int GeneralInfoTest::Saves() const {
    return ProfileMgr::RecordSaveRequests() - savesAtStart;
}

void GeneralInfoTest::TearDown() {
    // The global is cleared before the component is destroyed, so it never dangles.
    HotFix::CoreHotFix::UI = nullptr;
    ui_.reset();
    CoreMain::Loc = savedLoc_;
    ChannelSetting::SetInstanceForTests(nullptr);
    GameTest::TearDown();
}
