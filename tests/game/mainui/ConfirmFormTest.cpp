/*
 * Brings up a small running game for each dialog test and takes it down again. SetUp stages a
 * content folder, launches the framework components with audio on top of it, then creates the UI,
 * installs the game manager and starts recording toasts. Tap and Type then drive the forms through
 * the input queue, frame by frame, as a player would. Framework state is global, so it is reset
 * both before the launch and after the test.
 */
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
#include "tests/game/mainui/FormTestSupport.h"

namespace dialog_tests {

using namespace Corvane::Framework::Runtime;
namespace fs = std::filesystem;

namespace {

// Used for staging the silent library and again for launching the audio component; both places
// need the same id.
const char* kLibraryGuid = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

// The word list is cleared too, because the rename test sets it and later tests count on having
// none.
void ResetGlobals() {
    form_test_support::ResetFrameworkGlobals();
    Halvoran::FilterHelp::SentiWords.reset();
}

}  // namespace

void FormTest::SetUp() {
    GameTest::SetUp();
    ResetGlobals();
    // Read before the stage is finished, as UseShippedTemplates later copies from this folder into
    // the current content folder.
    shipped_ = engine::Paths::ContentDir();

    form_test_support::ContentStage stage(content_.path());
    for (const char* file :
         {"ui/ConfirmPanel.json", "ui/ConfirmInputPanel.json", "ui/TransitionsPanel.json",
          "ui/ProcessAni.json", "ui/MaskUIForm.json", Audio::AudioComponent::kSourcePrefabFile})
        stage.Copy(file);
    // The roaming map only needs to be open: a bare canvas stands for it.
    stage.Write("ui/RoamPanel.json",
                R"({"name": "RoamPanel", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    stage.AddSilentAudioLibrary("DialogTestLibrary", kLibraryGuid);
    stage.AddDictionaries();
    // Derived fixtures add their files here, while the stage is still open and nothing has been
    // launched.
    StageMore(stage);
    ASSERT_TRUE(stage.Finish(data_.path()));

    ASSERT_TRUE(form_test_support::LaunchMainComponentsWithAudio(kLibraryGuid));

    ui = form_test_support::MakeUi();
    Halvoran::IGameMgr::Install(&gameMgr);
    toasts.Listen({"TipPanelShowTip"}, ui.get());
    Frames(2);
}

// The UI goes first, while the framework globals and paths it was made under are still in place.
void FormTest::TearDown() {
    ui.reset();
    ResetGlobals();
    engine::Paths::SetContentDir("");
    engine::Paths::SetDataDir("");
    engine::Application::ResetForTests();
    GameTest::TearDown();
}

// Existing copies are overwritten. The target's subfolder must already be there, since copy_file
// creates none and throws on failure.
void FormTest::UseShippedTemplates(std::initializer_list<const char*> files) const {
    for (const char* file : files)
        std::filesystem::copy_file(std::filesystem::path(shipped_) / file,
                                   std::filesystem::path(engine::Paths::ContentDir()) / file,
                                   std::filesystem::copy_options::overwrite_existing);
}

// A null target fails the test but returns only from Tap, so the caller runs on. Press and release
// get a frame each so that the event system sees them separately.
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
    return form_test_support::SoundsOf(log);
}

}  // namespace dialog_tests
