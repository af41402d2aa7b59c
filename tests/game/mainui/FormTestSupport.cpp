/*
 * Builds the world a form test runs in and takes it down again. ResetFrameworkGlobals clears
 * process-wide state first; a ContentStage then gathers files and catalog entries in its own
 * folder until Finish writes the catalog and brings the content system up on it. The launch
 * helpers come next, as they load dictionaries and audio through that content, and MakeUi builds
 * the object tree that forms open in. Waits for asynchronous work run the frame loop for up to two
 * seconds and report the outcome as a bool. ScreenshotStage is separate and swaps in a real font
 * and a headless renderer until Stop.
 */
#include "tests/game/mainui/FormTestSupport.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/app/Application.h"
#include "engine/content/Content.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/io/File.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TtfFont.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/templates/TemplateContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Readability.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AssetReferenceAudioLibrary.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/ComponentConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "tests/support/TestSupport.h"

namespace form_test_support {

using namespace Corvane::Framework::Runtime;
namespace fs = std::filesystem;

std::vector<int> SoundsOf(const engine::LogCapture& log) {
    // The id may carry a minus sign. A log line yields one id at most, since regex_search stops at
    // its first match.
    static const std::regex kSound(R"(\(AudioId:(-?\d+)\))");
    std::vector<int> ids;
    for (const auto& line : log.Lines()) {
        std::smatch m;
        if (std::regex_search(line.text, m, kSound)) ids.push_back(std::stoi(m[1]));
    }
    return ids;
}

// Most of this state is static, so whatever one test leaves behind would be met by the next. The
// screen size is fixed too, because tap positions and layouts are computed from it.
void ResetFrameworkGlobals() {
    HotFix::CorvaneFrameworkHotFixComponent::ResetRegistryForTests();
    ComponentConfig::ResetRegistryForTests();
    CorvaneFramework::ResetForTests();
    CorvaneFrameworkComponent::ResetRegistryForTests();
    CoreMain::ResetForTests();
    HotFix::CoreHotFix::UI = nullptr;
    HotFix::UI::UITemplateLoader::Set({});
    Halvoran::IGameMgr::Install(nullptr);
    engine::Input::Reset();
    engine::InputQueue::Clear();
    engine::Screen::SetSize(1080, 1920);
    engine::FontMetrics::Install(nullptr);
    engine::Content::Reset();
    engine::PlayerPrefs::ResetForTests();
    // A stage carries no pictures: each one a template names is drawn flat, with its error line.
    engine::TemplateContext::SetSpriteResolver([](const std::string&) { return nullptr; });
}

void Stretch(engine::GameObject* go) {
    auto* rt = engine::RectTransform::Of(go);
    // With the anchors on the parent's opposite corners, the size delta is the difference from the
    // parent's size, so zero makes both rects equally large.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
}

// Reads from the current content folder, which Finish redirects to the stage itself. Copies
// therefore have to be made before Finish.
void ContentStage::Copy(const std::string& relative) {
    fs::create_directories((fs::path(dir_) / relative).parent_path());
    fs::copy_file(fs::path(engine::Paths::ContentDir()) / relative, fs::path(dir_) / relative,
                  fs::copy_options::overwrite_existing);
}

void ContentStage::Write(const std::string& relative, const std::string& text) {
    std::string path = engine::Paths::Join(dir_, relative);
    fs::create_directories(fs::path(path).parent_path());
    engine::File::WriteTextAtomic(path, text);
}

// The hash is taken from the bytes on disk at this moment, so the file has to be staged first, and
// changing it afterwards would leave the entry with an outdated hash. Empty labels or an empty
// guid are left out of the entry altogether.
void ContentStage::Entry(const std::string& address, const std::string& file, const std::string& type,
                         const std::vector<std::string>& labels, const std::string& guid) {
    std::vector<uint8_t> bytes;
    engine::File::ReadAll(engine::Paths::Join(dir_, file), bytes);
    nlohmann::json e = {
        {"address", address}, {"type", type}, {"file", file}, {"hash", engine::Md5::Hex(bytes)}};
    if (!labels.empty()) e["labels"] = labels;
    if (!guid.empty()) e["guid"] = guid;
    // Kept as text, which spares the header the JSON library; Finish parses the entries again.
    entries_.push_back(e.dump());
}

void ContentStage::AddDictionaries() {
    for (const char* language : {"ChineseSimplified", "ChineseTraditional"})
        for (const char* name : {"LocalizationSceneDictionary", "LocalizationScriptDictionary"}) {
            // Two languages times two dictionaries gives four files. The address is the path
            // without its extension, for example
            // localization/ChineseSimplified/LocalizationSceneDictionary, and the language doubles
            // as a label.
            std::string file = std::string("localization/") + language + "/" + name + ".xml";
            Copy(file);
            Entry(std::string("localization/") + language + "/" + name, file, "Text",
                  {"LocalizationXml", language});
        }
}

bool ContentStage::Finish(const std::string& dataDir) {
    nlohmann::json assets = nlohmann::json::array();
    for (auto& e : entries_) assets.push_back(nlohmann::json::parse(e));
    // The catalog goes into the folder before the paths are switched and Initialize runs, so the
    // content system finds it complete.
    Write("catalog.json", nlohmann::json{{"name", "main"}, {"assets", assets}}.dump());
    engine::Paths::SetContentDir(dir_);
    engine::Paths::SetDataDir(dataDir);
    auto init = engine::Content::Initialize();
    return engine::FrameLoop::RunUntil([&] { return init.IsCompleted(); }, 2.0);
}

void ContentStage::AddSilentAudioLibrary(const std::string& name, const std::string& guid) {
    const std::string file = "audio/" + name + ".json";
    // The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    Write(
        file,
        R"({"m_LibraryName": ")" + name +
            R"(", "m_SoundGroups": [{"m_GroupName": "Sound", "m_AudioClipObjects": []}], "m_MusicGroups": []})");
    Entry("audio/" + name, file, "AudioLibrary", {}, guid);
}

bool LaunchMainComponentsWithAudio(const std::string& libraryGuid) {
    engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseSimplified);
    auto* main = engine::GameObject::Create("CorvaneFrameworkMain");
    // The object stays inactive while components are added and their fields set;
    // LaunchMainComponents switches it on once the audio settings are in place.
    main->SetActive(false);
    main->AddComponent<Setting::SettingComponent>();
    main->AddComponent<Localization::LocalizationComponent>();
    auto* audio = main->AddComponent<Audio::AudioComponent>();
    audio->m_LibraryReference = Audio::AssetReferenceAudioLibrary(libraryGuid);
    audio->m_AudioSettings.m_InitialAudioSourceHelperCount = 1;
    if (!LaunchMainComponents(main)) return false;
    // The library is loaded after the launch has finished, with a two-second wait of its own.
    auto library = audio->LoadAudioLibrary();
    return engine::FrameLoop::RunUntil([&] { return library.IsCompleted(); }, 2.0);
}

bool LaunchMainComponents(engine::GameObject* main) {
    main->SetActive(true);
    // InitComponents has to come before the next line, which goes through CoreMain::Loc.
    CoreMain().InitComponents();
    auto launch = CoreMain::Loc->Launcher();
    return engine::FrameLoop::RunUntil([&] { return launch.IsCompleted(); }, 2.0);
}

// The global CoreHotFix::UI receives a bare pointer while the returned shared_ptr is the owner, so
// the caller must hold on to it for as long as forms are used.
std::shared_ptr<HotFix::UI::UIComponent> MakeUi() {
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
    auto ui = HotFix::CorvaneFrameworkHotFixComponent::Create<HotFix::UI::UIComponent>(*config);
    HotFix::CoreHotFix::UI = ui.get();
    return ui;
}

// Constructor and destructor are defined here because the header only forward-declares TempDir,
// and unique_ptr needs the complete type to destroy it.
ScreenshotStage::ScreenshotStage() = default;

ScreenshotStage::~ScreenshotStage() {
    Stop();
}

bool ScreenshotStage::Start() {
    auto font = engine::TtfFont::Default();
    // Leaves before anything is installed, so provider_ stays -1 and a later Stop has nothing to
    // undo.
    if (!font) return false;
    folder_ = std::make_unique<testing_support::TempDir>();
    engine::FontMetrics::Install(std::make_shared<engine::TtfFontMetrics>(font));
    engine::Renderer::SetBackend(std::make_unique<engine::HeadlessBackend>(font));
    provider_ = engine::Renderer::AddProvider(
        engine::Renderer::kUiOrder, [](engine::DrawList& out) { engine::Canvas::BuildDrawList(out); });
    return true;
}

void ScreenshotStage::Stop() {
    // A negative id means not started or already stopped, which lets the destructor call Stop
    // after an explicit one.
    if (provider_ < 0) return;
    engine::Renderer::RemoveProvider(provider_);
    engine::Renderer::SetBackend(nullptr);
    engine::FontMetrics::Install(nullptr);
    provider_ = -1;
}

screen_check::Shown ScreenshotStage::Shot(const std::string& name) {
    // An EXPECT rather than an ASSERT, so the picture is still taken when the check fails and can
    // show what was wrong.
    EXPECT_EQ(engine::Readability::Faults(), std::vector<std::string>{}) << name << " does not read";
    const char* dir = std::getenv("HALVORAN_SCREENSHOT_DIR");
    // A variable that is set but empty counts as unset. In that case the folder made by Start is
    // used, so Start must have succeeded.
    return screen_check::Take((dir && *dir ? std::string(dir) : folder_->path()) + "/" + name);
}

}  // namespace form_test_support
