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
#include "game/mainui/NormalTip.h"
#include "game/mainui/TipPanel.h"
#include "game/mainui/TipPara.h"
#include "game/player/PlayerLogic.h"

namespace tip_tests {

using namespace Corvane::Framework::Runtime;
namespace fs = std::filesystem;

namespace {

void ResetGlobals() {
    HotFix::CorvaneFrameworkHotFixComponent::ResetRegistryForTests();
    ComponentConfig::ResetRegistryForTests();
    CorvaneFramework::ResetForTests();
    CorvaneFrameworkComponent::ResetRegistryForTests();
    CoreMain::ResetForTests();
    HotFix::CoreHotFix::UI = nullptr;
    HotFix::UI::UITemplateLoader::Set({});
    Halvoran::IGameMgr::Install(nullptr);
    Halvoran::PlayerLogic::SetCurrent(nullptr);
    Halvoran::Config::ConfigStore::Clear();
    engine::Input::Reset();
    engine::InputQueue::Clear();
    engine::Screen::SetSize(1080, 1920);
    engine::FontMetrics::Install(nullptr);
    engine::Content::Reset();
    engine::PlayerPrefs::ResetForTests();
}

void Stretch(engine::GameObject* go) {
    auto* rt = engine::RectTransform::Of(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
}

}  // namespace

void TipFormTest::Write(const std::string& relative, const std::string& text) {
    std::string path = engine::Paths::Join(content_.path(), relative);
    ASSERT_TRUE(engine::File::WriteTextAtomic(path, text)) << path;
}

void TipFormTest::SetUp() {
    WorldTest::SetUp();
    ResetGlobals();

    // The shipped templates and dictionaries in a folder of the test's own, with a catalog of what the
    // form loads through the content system.
    const std::string shipped = engine::Paths::ContentDir();
    nlohmann::json assets = nlohmann::json::array();
    auto copy = [&](const std::string& relative) {
        fs::create_directories((fs::path(content_.path()) / relative).parent_path());
        fs::copy_file(fs::path(shipped) / relative, fs::path(content_.path()) / relative);
    };
    auto entry = [&](const std::string& address, const std::string& file, const std::string& type,
                     const std::vector<std::string>& labels) {
        std::vector<uint8_t> bytes;
        engine::File::ReadAll(engine::Paths::Join(content_.path(), file), bytes);
        assets.push_back({{"address", address},
                          {"labels", labels},
                          {"type", type},
                          {"file", file},
                          {"hash", engine::Md5::Hex(bytes)}});
    };
    for (const char* file : {"ui/TipPanel.json", "ui/AuctionOverItemTip.json", "ui/MaskUIForm.json"})
        copy(file);
    entry("AuctionOverItemTip", "ui/AuctionOverItemTip.json", "Template", {"Prefab"});
    for (const char* language : {"ChineseSimplified", "ChineseTraditional"})
        for (const char* name : {"LocalizationSceneDictionary", "LocalizationScriptDictionary"}) {
            std::string file = std::string("localization/") + language + "/" + name + ".xml";
            copy(file);
            entry(std::string("localization/") + language + "/" + name, file, "Text",
                  {"LocalizationXml", language});
        }
    Write("catalog.json", nlohmann::json{{"name", "main"}, {"assets", assets}}.dump());
    engine::Paths::SetContentDir(content_.path());
    engine::Paths::SetDataDir(data_.path());
    auto init = engine::Content::Initialize();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return init.IsCompleted(); }, 2.0));

    engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseSimplified);
    auto* main = engine::GameObject::Create("CorvaneFrameworkMain");
    main->SetActive(false);
    main->AddComponent<Setting::SettingComponent>();
    main->AddComponent<Localization::LocalizationComponent>();
    main->SetActive(true);
    CoreMain().InitComponents();
    auto launch = CoreMain::Loc->Launcher();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return launch.IsCompleted(); }, 2.0));

    engine::GameObject::Create("Framework")->AddComponent<CorvaneFramework>();
    engine::EventSystem::Ensure();
    engine::GameObject* canvas = engine::CreateUIObject("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* root = engine::CreateUIObject("Root", canvas);
    Stretch(root);
    engine::GameObject* standBy = engine::CreateUIObject("StandBy", canvas);
    Stretch(standBy);
    standBy->SetActive(false);
    auto* config = engine::GameObject::Create("UIConfig")->AddComponent<UI::UIConfig>();
    config->SetMaskUiFormTemplate("ui/MaskUIForm.json");
    config->SetRoot(root->transform());
    config->SetStandBy(standBy->transform());
    config->SetTemplatePath("ui");
    ui = HotFix::CorvaneFrameworkHotFixComponent::Create<HotFix::UI::UIComponent>(*config);
    HotFix::CoreHotFix::UI = ui.get();
    Halvoran::IGameMgr::Install(&gameMgr);
    ui->RegisterUIMessageReceiver("ChangePanelMakeNotes",
                                  HotFix::UI::MessageReceiver([this](const std::any& p) {
                                      if (const auto* note = std::any_cast<Halvoran::NotePara>(&p))
                                          notes.push_back(*note);
                                  }));

    Halvoran::TipPanel::RegisterType();
    ui->Open<Halvoran::TipPanel>();
    Frames(2);
    form = ui->Get<Halvoran::TipPanel>();
    ASSERT_NE(form, nullptr);
}

void TipFormTest::TearDown() {
    ui.reset();
    ResetGlobals();
    engine::Paths::SetContentDir("");
    engine::Paths::SetDataDir("");
    engine::Application::ResetForTests();
    WorldTest::TearDown();
}

void TipFormTest::Post(const Halvoran::TipPara& para) {
    ui->SendUIMessage("TipPanelShowTip", std::any(para));
}

void TipFormTest::LoadEvents(const std::string& json) {
    using namespace Halvoran::Config;
    static const ConfigSchema schema = [] {
        ConfigSchema s;
        RegisterEventTables(s);
        return s;
    }();
    std::vector<std::string> errors;
    auto table = ConfigLoader::LoadTable(schema, ConfigType::EventConfig, json, "EventConfig", errors);
    ASSERT_TRUE(table) << ::testing::PrintToString(errors);
    ConfigStore::Register(ConfigType::EventConfig, table);
}

std::vector<engine::GameObject*> TipFormTest::Toasts() const {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* child : form->EngineObject()->Children()) {
        auto* tip = child->GetComponent<Halvoran::NormalTip>();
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
    return text ? text->text() : "<no text at " + path + ">";
}

bool TipFormTest::ActiveAt(const std::string& path) const {
    engine::GameObject* go = form->EngineObject()->Find(path);
    return go && go->activeInHierarchy();
}

void TipFormTest::Tap(engine::Vector2 screen) {
    engine::InputQueue::PushPointerDown(screen);
    Frames(1);
    engine::InputQueue::PushPointerUp(screen);
    Frames(1);
}

}  // namespace tip_tests
