/*
 * Builds and tears down the world in which the tip tests run, and gives them their ways to act on
 * the form and look at it. SetUp clears the globals, stages content files, launches the setting
 * and localization components, creates the UI and opens the form. Tests then send messages or
 * taps, step frames and read texts, active states and toast copies from the form's children. The
 * globals are reset at both ends, so no test sees the tables or framework state of another.
 */
#include "tests/game/mainui/TipFormTest.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/model/ConfigType.h"
#include "config/tables/EventTables.h"
#include "engine/app/Application.h"
#include "engine/content/Content.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/io/File.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ComponentConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/TipPara.h"
#include "game/mainui/NormalTip.h"
#include "game/mainui/TipPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/FormTestSupport.h"

namespace tip_tests {

using namespace Corvane::Framework::Runtime;
namespace fs = std::filesystem;

namespace {

// Runs before and after each test. The config store is global too, so event rows loaded by one
// test would otherwise still be there for the next.
void ResetGlobals() {
    form_test_support::ResetFrameworkGlobals();
    Halvoran::Config::ConfigStore::Clear();
}

}  // namespace

void TipFormTest::SetUp() {
    GameTest::SetUp();
    ResetGlobals();

    // The shipped templates and dictionaries in a folder of the test's own, with a catalog of what the
    // form loads through the content system.
    form_test_support::ContentStage stage(content_.path());
    for (const char* file :
         {"ui/TipPanel.json", "ui/AuctionOverItemTip.json", "ui/MaskUIForm.json", "ui/EventOption.json"})
        stage.Copy(file);
    stage.Entry("AuctionOverItemTip", "ui/AuctionOverItemTip.json", "Template", {"Prefab"});
    stage.AddDictionaries();
    ASSERT_TRUE(stage.Finish(data_.path()));

    // Set before the localization component is launched, so the language is already in place when
    // that component starts.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseSimplified);
    auto* main = engine::GameObject::Create("CorvaneFrameworkMain");
    main->SetActive(false);
    main->AddComponent<Setting::SettingComponent>();
    main->AddComponent<Localization::LocalizationComponent>();
    ASSERT_TRUE(form_test_support::LaunchMainComponents(main));

    ui = form_test_support::MakeUi();
    // The form talks to the game manager through this global interface, so the fixture's own is
    // installed before the form opens; tests read pausing and time state from it.
    Halvoran::IGameMgr::Install(&gameMgr);
    notes.Listen({"ChangePanelMakeNotes"}, ui.get());

    Halvoran::TipPanel::RegisterType();
    ui->Open<Halvoran::TipPanel>();
    // Opening is given two frames to finish before the form is fetched; a form still absent then
    // ends the setup.
    Frames(2);
    form = ui->Get<Halvoran::TipPanel>();
    ASSERT_NE(form, nullptr);
}

void TipFormTest::TearDown() {
    // Option buttons still loading finish before the world goes.
    Frames(5);
    // The UI goes while the framework globals and content paths still exist; they are reset only
    // after it.
    ui.reset();
    ResetGlobals();
    engine::Paths::SetContentDir("");
    engine::Paths::SetDataDir("");
    engine::Application::ResetForTests();
    GameTest::TearDown();
}

// The any holds its own copy of the para, so callers can pass a temporary built in place.
void TipFormTest::Post(const Halvoran::TipPara& para) {
    ui->SendUIMessage("TipPanelShowTip", std::any(para));
}

void TipFormTest::LoadEvents(const std::string& json) {
    using namespace Halvoran::Config;
    // The schema is built once, on the first call, and shared by later ones; only the table
    // differs from test to test.
    static const ConfigSchema schema = [] {
        ConfigSchema s;
        RegisterEventTables(s);
        return s;
    }();
    std::vector<std::string> errors;
    auto table = ConfigLoader::LoadTable(schema, ConfigType::EventConfig, json, "EventConfig", errors);
    // A failed load prints the collected errors and returns before anything is registered.
    ASSERT_TRUE(table) << ::testing::PrintToString(errors);
    ConfigStore::Register(ConfigType::EventConfig, table);
}

std::vector<engine::GameObject*> TipFormTest::Toasts() const {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* child : form->EngineObject()->Children()) {
        auto* tip = child->GetComponent<Halvoran::NormalTip>();
        // Templates carry the same NormalTip component as their copies, so they are excluded by
        // pointer. A destroyed copy can still be among the children and no longer counts as a
        // toast.
        if (!tip || child->IsDestroyed() || tip == form->m_NormalTipNormalTip ||
            tip == form->m_NewsTipNormalTip)
            continue;
        found.push_back(child);
    }
    return found;
}

std::string TipFormTest::TextAt(const std::string& path) const {
    engine::GameObject* go = form->EngineObject()->Find(path);
    engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
    // The marker differs from any text a test expects, so a wrong path shows up by name in the
    // failure message.
    return text ? text->text() : "<no text at " + path + ">";
}

bool TipFormTest::ActiveAt(const std::string& path) const {
    engine::GameObject* go = form->EngineObject()->Find(path);
    // Asks for activity in the hierarchy, so an active object under a hidden parent reads as not
    // shown, and so does a path that finds nothing.
    return go && go->activeInHierarchy();
}

void TipFormTest::Tap(engine::Vector2 screen) {
    engine::InputQueue::PushPointerDown(screen);
    // The press gets a frame of its own, so the form sees it before the release arrives.
    Frames(1);
    engine::InputQueue::PushPointerUp(screen);
    Frames(1);
}

}  // namespace tip_tests
