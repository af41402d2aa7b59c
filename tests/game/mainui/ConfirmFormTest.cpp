#include "tests/game/mainui/ConfirmFormTest.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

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
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/audio/AssetReferenceAudioLibrary.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/ComponentConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/utilities/game/FilterHelp.h"

namespace dialog_tests {

using namespace Corvane::Framework::Runtime;
namespace fs = std::filesystem;

namespace {

const char* kLibraryGuid = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

void ResetGlobals() {
    HotFix::CorvaneFrameworkHotFixComponent::ResetRegistryForTests();
    ComponentConfig::ResetRegistryForTests();
    CorvaneFramework::ResetForTests();
    CorvaneFrameworkComponent::ResetRegistryForTests();
    CoreMain::ResetForTests();
    HotFix::CoreHotFix::UI = nullptr;
    HotFix::UI::UITemplateLoader::Set({});
    Halvoran::IGameMgr::Install(nullptr);
    Halvoran::FilterHelp::SentiWords.reset();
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

void FormTest::Write(const std::string& relative, const std::string& text) {
    std::string path = engine::Paths::Join(content_.path(), relative);
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(engine::File::WriteTextAtomic(path, text)) << path;
}

void FormTest::SetUp() {
    WorldTest::SetUp();
    ResetGlobals();

    const std::string shipped = engine::Paths::ContentDir();
    nlohmann::json assets = nlohmann::json::array();
    auto copy = [&](const std::string& relative) {
        fs::create_directories((fs::path(content_.path()) / relative).parent_path());
        fs::copy_file(fs::path(shipped) / relative, fs::path(content_.path()) / relative);
    };
    auto entry = [&](const std::string& address, const std::string& file, const std::string& type,
                     const std::vector<std::string>& labels, const std::string& guid = "") {
        std::vector<uint8_t> bytes;
        engine::File::ReadAll(engine::Paths::Join(content_.path(), file), bytes);
        nlohmann::json e = {
            {"address", address}, {"type", type}, {"file", file}, {"hash", engine::Md5::Hex(bytes)}};
        if (!labels.empty()) e["labels"] = labels;
        if (!guid.empty()) e["guid"] = guid;
        assets.push_back(e);
    };
    for (const char* file :
         {"ui/ConfirmPanel.json", "ui/ConfirmInputPanel.json", "ui/TransitionsPanel.json",
          "ui/ProcessAni.json", "ui/MaskUIForm.json", Audio::AudioComponent::kSourcePrefabFile})
        copy(file);
    // The roaming map only needs to be open: a bare canvas stands for it.
    Write("ui/RoamPanel.json",
          R"({"name": "RoamPanel", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    Write(
        "audio/DialogTestLibrary.json",
        R"({"m_LibraryName": "DialogTest", "m_SoundGroups": [{"m_GroupName": "Sound", "m_AudioClipObjects": []}],
              "m_MusicGroups": []})");
    entry("audio/DialogTestLibrary", "audio/DialogTestLibrary.json", "AudioLibrary", {}, kLibraryGuid);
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
    auto* audio = main->AddComponent<Audio::AudioComponent>();
    audio->m_LibraryReference = Audio::AssetReferenceAudioLibrary(kLibraryGuid);
    audio->m_AudioSettings.m_InitialAudioSourceHelperCount = 1;
    main->SetActive(true);
    CoreMain().InitComponents();
    auto launch = CoreMain::Loc->Launcher();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return launch.IsCompleted(); }, 2.0));
    auto library = audio->LoadAudioLibrary();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return library.IsCompleted(); }, 2.0));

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
    ui->RegisterUIMessageReceiver("TipPanelShowTip", HotFix::UI::MessageReceiver([this](const std::any& p) {
                                      if (const auto* tip = std::any_cast<Halvoran::TipPara>(&p))
                                          toasts.push_back(*tip);
                                  }));
    Frames(2);
}

void FormTest::TearDown() {
    ui.reset();
    ResetGlobals();
    engine::Paths::SetContentDir("");
    engine::Paths::SetDataDir("");
    engine::Application::ResetForTests();
    WorldTest::TearDown();
}

void FormTest::Tap(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(target));
    engine::InputQueue::PushPointerDown(at);
    Frames(1);
    engine::InputQueue::PushPointerUp(at);
    Frames(1);
}

void FormTest::Type(engine::GameObject* field, const std::string& text) {
    Tap(field);
    engine::InputQueue::PushText(text);
    Frames(1);
}

std::vector<int> FormTest::Sounds(const engine::LogCapture& log) {
    static const std::regex kSound(R"(\(AudioId:(-?\d+)\))");
    std::vector<int> ids;
    for (const auto& line : log.Lines()) {
        std::smatch m;
        if (std::regex_search(line.text, m, kSound)) ids.push_back(std::stoi(m[1]));
    }
    return ids;
}

}  // namespace dialog_tests
