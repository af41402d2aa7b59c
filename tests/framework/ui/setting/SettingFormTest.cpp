/*
 * Drives the settings form through its widgets and checks what reaches the audio component, the
 * player prefs, the game hooks and the localized texts. The fixture builds a temporary content
 * folder with its own catalog, starts the framework components on it, replaces the hooks with
 * recorders that append to one shared list, and opens the form last. A test therefore begins with
 * the form open over an empty store, in simplified Chinese. Several tests keep the live effect of
 * a control apart from its stored value, which appears only when the form is saved or left by a
 * path that writes it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/Content.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AssetReferenceAudioLibrary.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/setting/Setting.h"
#include "framework/ui/setting/SettingHooks.h"
#include "tests/framework/ui/UiFrameworkTest.h"

namespace test_ui {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::CorvaneFrameworkComponent;
using Corvane::Framework::Runtime::Audio::AudioComponent;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;
using Corvane::Framework::Runtime::Setting::SettingComponent;
using Halvoran::Setting;
using Halvoran::SettingHooks;
namespace fs = std::filesystem;

// The shipped form template and script dictionaries, in a content folder of the test's own whose scene
// dictionaries give the title a text per language.
class SettingFormTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        // Read before SetContentDir below redirects the content path to the temporary folder;
        // after that call the shipped files could no longer be located this way.
        std::string shipped = engine::Paths::ContentDir();
        fs::create_directories(fs::path(content.path()) / "ui");
        fs::copy_file(fs::path(shipped) / "ui/Setting.json", fs::path(content.path()) / "ui/Setting.json");
        fs::create_directories(fs::path(content.path()) / "audio");
        fs::copy_file(fs::path(shipped) / AudioComponent::kSourcePrefabFile,
                      fs::path(content.path()) / AudioComponent::kSourcePrefabFile);
        nlohmann::json assets = nlohmann::json::array();
        for (auto [language, title] :
             {std::pair{"ChineseSimplified", "设置"}, std::pair{"ChineseTraditional", "設定"}}) {
            std::string folder = std::string("localization/") + language;
            fs::create_directories(fs::path(content.path()) / folder);
            fs::copy_file(fs::path(shipped) / folder / "LocalizationScriptDictionary.xml",
                          fs::path(content.path()) / folder / "LocalizationScriptDictionary.xml");
            Write(folder + "/LocalizationSceneDictionary.xml",
                  std::string(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Dictionaries><Dictionary Language=\"") +
                      language + "\"><String Key=\"Setting/SettingTitle\" Value=\"" + title +
                      "\" /></Dictionary></Dictionaries>\n");
            // Both files are on disk by now, which Entry needs because it hashes their bytes. Two
            // languages with two dictionaries each give four entries, for example the address
            // localization/ChineseSimplified/LocalizationSceneDictionary, whose file is the same
            // path plus .xml.
            for (const char* name : {"LocalizationSceneDictionary", "LocalizationScriptDictionary"})
                assets.push_back(
                    Entry(folder + "/" + name, folder + "/" + name + ".xml", {"LocalizationXml", language}));
        }
        Write("catalog.json", nlohmann::json{{"name", "main"}, {"assets", assets}}.dump());
        // The order matters from here on: both folders are switched first, then the static stores
        // are cleared, and only then is the content initialised, so that it starts from the
        // catalog just written.
        engine::Paths::SetContentDir(content.path());
        engine::Paths::SetDataDir(data.path());
        engine::PlayerPrefs::ResetForTests();
        engine::Content::Reset();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        auto init = engine::Content::Initialize();
        ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return init.IsCompleted(); }, 2.0));

        // Set before the localization launch. The prefs are empty at this point, so no stored
        // language competes with it and the launch ends in simplified Chinese, as asserted below.
        engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseSimplified);
        auto* main = engine::GameObject::Create("CorvaneFrameworkMain");
        // The object stays inactive while the components are added, so the audio fields already
        // hold their values when it becomes active.
        main->SetActive(false);
        main->AddComponent<SettingComponent>();
        main->AddComponent<LocalizationComponent>();
        auto* audio = main->AddComponent<AudioComponent>();
        audio->m_LibraryReference = Corvane::Framework::Runtime::Audio::AssetReferenceAudioLibrary("");
        audio->m_AudioSettings.m_InitialAudioSourceHelperCount = 1;
        main->SetActive(true);
        CoreMain().InitComponents();
        // The launch is asynchronous, so frames run until it reports completion. A fatal failure
        // here ends SetUp, and gtest then skips the test body but still calls TearDown.
        auto launch = CoreMain::Loc->Launcher();
        ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return launch.IsCompleted(); }, 2.0));
        ASSERT_EQ(CoreMain::Loc->GetLanguage(), Language::ChineseSimplified);

        // Installed before the form is opened, because the form already shows the id from
        // VuskUserId when it appears.
        SettingHooks::SaveGame = [this] { calls.push_back("SaveGame"); };
        SettingHooks::ShowTip = [this](const std::string& info) { calls.push_back("ShowTip " + info); };
        SettingHooks::OpenConfirm = [this](const std::string& text, std::function<void()> onConfirm) {
            calls.push_back("Confirm " + text);
            // The callback is kept instead of run, so a test can look at the state between the
            // question and the player's consent.
            confirm = std::move(onConfirm);
        };
        SettingHooks::OpenFeedBack = [this] { calls.push_back("OpenFeedBack"); };
        SettingHooks::VuskUserId = [] { return std::string("vusk-42"); };
        SettingHooks::ReturnToTitle = [this](bool isSwitchLanguage) {
            calls.push_back(std::string("ReturnToTitle ") + (isSwitchLanguage ? "true" : "false"));
        };
        // Points the template lookup at the ui folder that received Setting.json above, so it has
        // to come before OpenNow.
        config->SetTemplatePath("ui");
        form = OpenNow<Setting>();
        ASSERT_NE(form, nullptr);
    }
    // The hooks hold lambdas that capture this fixture, so they are dropped before it is
    // destroyed. The content, registry, prefs, paths and application state are static and would
    // otherwise leak into later tests of the same process.
    void TearDown() override {
        SettingHooks::Reset();
        engine::Content::Reset();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        engine::PlayerPrefs::ResetForTests();
        engine::Paths::SetContentDir("");
        engine::Paths::SetDataDir("");
        engine::Application::ResetForTests();
        UiFrameworkTest::TearDown();
    }
    // Returns void because gtest's fatal assertions need such a function. A failed write is
    // recorded and leaves only this helper, not its caller.
    void Write(const std::string& relative, const std::string& text) {
        std::string path = engine::Paths::Join(content.path(), relative);
        ASSERT_TRUE(engine::File::WriteTextAtomic(path, text)) << path;
    }
    // Builds one catalog record whose hash is the MD5 of the file's present bytes, so the file
    // must have its final content before the call.
    nlohmann::json Entry(const std::string& address, const std::string& file,
                         const std::vector<std::string>& labels) {
        std::vector<uint8_t> bytes;
        engine::File::ReadAll(engine::Paths::Join(content.path(), file), bytes);
        return {{"address", address},
                {"labels", labels},
                {"type", "Text"},
                {"file", file},
                {"hash", engine::Md5::Hex(bytes)}};
    }
    static engine::Vector2 Anchored(engine::Component* c) {
        return engine::RectTransform::Of(c->gameObject())->anchoredPosition();
    }
    // Looked up again on each call by the object's name, so a check after a language switch reads
    // the text shown at that moment.
    engine::Text* Title() { return form->EngineObject()->Find("SettingTitle")->GetComponent<engine::Text>(); }

    testing_support::TempDir content, data;
    Setting* form = nullptr;
    // One list for all recording hooks, so a comparison covers the order between them as well as
    // their arguments. An argument follows the hook's name after a space, as in "ReturnToTitle
    // false".
    std::vector<std::string> calls;
    // Empty until the OpenConfirm hook has run. Calling an empty std::function throws, which is
    // why the language test asserts it before the first use.
    std::function<void()> confirm;
};

TEST_F(SettingFormTest, AnEmptyStoreShowsTheDefaults) {
    EXPECT_FLOAT_EQ(form->m_BkgSoundSliderSlider->value(), 0.2f);
    EXPECT_FLOAT_EQ(form->m_SysSoundSliderSlider->value(), 0.2f);
    EXPECT_FLOAT_EQ(CoreMain::Audio->MusicVolume(), 0.2f);  // applied through the sliders
    EXPECT_FLOAT_EQ(CoreMain::Audio->SoundVolume(), 0.2f);
    EXPECT_EQ(form->m_CurFrameRateText->text(), "< 30 >");
    EXPECT_TRUE(form->m_ClickExpToggle->isOn());
    EXPECT_EQ(form->m_TextCurLanguageText->text(), "简体中文");
    EXPECT_EQ(Title()->text(), "设置");
    EXPECT_EQ(form->m_VersionText->text(), "v." + engine::Application::version());
    EXPECT_EQ(form->m_VuskIDText->text(), "vusk-42");
    EXPECT_TRUE(form->m_VuskIDText->gameObject()->activeSelf());
    EXPECT_FALSE(form->m_SwitchLanguageRectTransform->gameObject()->activeSelf());
    EXPECT_EQ(Anchored(form->m_btnReturnButton), (engine::Vector2{305, 520}));
    EXPECT_EQ(Anchored(form->m_MiddlePartRectTransform), (engine::Vector2{-180, 195}));
    EXPECT_EQ(form->Canvas()->sortingOrder(), 12850);
    // Opening the form pauses the game time; the next test checks that closing it ends the pause.
    EXPECT_TRUE(gameMgr.IsTimePaused());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MusicVolume"));  // reading writes nothing
}

TEST_F(SettingFormTest, SlidersActAtOnceAndReachTheStoreThroughTheReturnButton) {
    // The middle of the music slider, tapped through the input queue.
    Tap(ScreenAt({150, 495}));
    // ScreenAt turns (150, 495) from the canvas centre into the screen point (690, 1455). The
    // value follows from where the tap lands, hence the tolerance; the sound slider below is set
    // directly and compared more tightly.
    EXPECT_NEAR(form->m_BkgSoundSliderSlider->value(), 0.5f, 0.01f);
    EXPECT_NEAR(CoreMain::Audio->MusicVolume(), 0.5f, 0.01f);
    form->m_SysSoundSliderSlider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(CoreMain::Audio->SoundVolume(), 0.9f);
    // Both volumes are already audible in the audio component, yet nothing has been written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MusicVolume"));

    form->m_btnReturnButton->Press();
    Frames(1);
    EXPECT_FALSE(ui->Has<Setting>());
    EXPECT_FALSE(gameMgr.IsTimePaused());
    // The return button writes all four settings, including the frame rate and click effect that
    // this test never touched. The fallbacks 0 and -1 differ from the expected values, so a
    // missing key cannot pass for a stored one.
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("MusicVolume", 0), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SoundVolume", 0), 0.9f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FrameRate", 0), 30);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ClickEffect", -1), 1);
}

TEST_F(SettingFormTest, LeavingByChangeSaveKeepsTheVolumeButNotTheStore) {
    form->m_BkgSoundSliderSlider->SetValue(0.7f);
    form->m_ChangeSaveButton->Press();
    // This way out saves the game and returns to the title without writing the prefs.
    EXPECT_EQ(calls, (std::vector<std::string>{"SaveGame", "ReturnToTitle false"}));
    EXPECT_FLOAT_EQ(CoreMain::Audio->MusicVolume(), 0.7f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MusicVolume"));
    // Closing through the UI component writes nothing either. The reopened form finds no stored
    // volume, shows 0.2 again and pushes it to the audio, replacing the 0.7 that was still
    // playing.
    ui->Close<Setting>();
    Frames(1);
    // The pointer is taken again because the earlier form was closed.
    form = OpenNow<Setting>();
    EXPECT_FLOAT_EQ(form->m_BkgSoundSliderSlider->value(), 0.2f);
    EXPECT_FLOAT_EQ(CoreMain::Audio->MusicVolume(), 0.2f);
}

TEST_F(SettingFormTest, FrameRateSwitchesBetweenThirtyAndSixty) {
    form->m_ClickAreaButton->Press();
    EXPECT_EQ(form->m_CurFrameRateText->text(), "< 60 >");
    // The new rate takes effect at once; only storing it waits for the return button.
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("FrameRate"));
    form->m_ClickAreaButton->Press();
    EXPECT_EQ(form->m_CurFrameRateText->text(), "< 30 >");
    // The third press leaves 60 selected. Since 60 is not the default, finding it in the store
    // shows that the chosen value was written.
    form->m_ClickAreaButton->Press();
    form->m_btnReturnButton->Press();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FrameRate", 0), 60);
}

TEST_F(SettingFormTest, ClickEffectToggleIsStoredOnSave) {
    form->m_ClickExpToggle->SetIsOn(false);
    EXPECT_FALSE(form->curClickEffect);
    form->m_SaveGameButton->Press();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ClickEffect", -1), 0);
    // The tip reaches the hook as a bracketed dictionary key, not as translated text. Saving
    // leaves the form open, unlike the return button.
    EXPECT_EQ(calls, (std::vector<std::string>{"SaveGame",
                                               "ShowTip [SettingLogic.3b108349b93f7c8c4e2346f8d48c092a]"}));
    EXPECT_TRUE(ui->Has<Setting>());
}

TEST_F(SettingFormTest, BackKeySavesAndClosesLikeTheReturnButton) {
    form->m_SysSoundSliderSlider->SetValue(0.4f);
    // PressBack returns false here although the form reacts to the key: it saves and is gone after
    // the next frame.
    EXPECT_FALSE(gameMgr.ExitStack().PressBack());
    Frames(1);
    EXPECT_FALSE(ui->Has<Setting>());
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SoundVolume", 0), 0.4f);
}

TEST_F(SettingFormTest, ExitSavesAndQuits) {
    form->m_ExitGameButton->Press();
    Frames(1);
    // Exit saves the game and the prefs but does not go through ReturnToTitle. The quit is only a
    // request on the frame loop, so the test can go on and inspect it.
    EXPECT_EQ(calls, (std::vector<std::string>{"SaveGame"}));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("MusicVolume"));
    EXPECT_FALSE(ui->Has<Setting>());
    EXPECT_TRUE(engine::FrameLoop::quitRequested());
}

TEST_F(SettingFormTest, BugReportAndTheSwitchSaveMessage) {
    form->m_ReportBugButton->Press();
    // The message, addressed by its name alone, has the same effect as the change-save button:
    // save the game, then return to the title without a language switch.
    ui->SendUIMessage("SettingSwitchSave", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"OpenFeedBack", "SaveGame", "ReturnToTitle false"}));
}

// The page is a setting of the build: unset, the button opens nothing and tells the player so.
TEST_F(SettingFormTest, TheWebButtonOpensTheSetPageOrSaysThereIsNone) {
    // The text is copied because the pointer from getenv may not survive the unsetenv and setenv
    // calls. Afterwards the pointer serves only to tell an unset variable from one set to an empty
    // text.
    const char* old = std::getenv(Setting::kWebPageVariable);
    const std::string kept = old ? old : "";
    unsetenv(Setting::kWebPageVariable);
    {
        // Each half has its own capture in its own scope, so the log checks of one cannot see the
        // messages of the other.
        engine::LogCapture log;
        form->m_FBIconButton->Press();
        EXPECT_EQ(calls, (std::vector<std::string>{std::string("ShowTip ") + Setting::kNoWebPageKey}));
        EXPECT_FALSE(log.Contains("OpenURL"));
    }
    EXPECT_NE(CoreMain::Loc->GS(Setting::kNoWebPageKey).find("网页"), std::string::npos)
        << "the toast's text is in the dictionary";
    // Drops the toast of the first half, so the empty list below shows that a set page opens
    // without one.
    calls.clear();
    setenv(Setting::kWebPageVariable, "https://halvoran.test/news", 1);
    {
        engine::LogCapture log;
        form->m_FBIconButton->Press();
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "OpenURL: https://halvoran.test/news"))
            << log.Dump();
    }
    // The environment belongs to the whole process, so the variable goes back to its earlier
    // value, or to being unset.
    if (old)
        setenv(Setting::kWebPageVariable, kept.c_str(), 1);
    else
        unsetenv(Setting::kWebPageVariable);
}

TEST_F(SettingFormTest, TheLanguageButtonSwitchesTheTextsAfterConfirming) {
    // This layout hides the language row; shown, its button works.
    form->m_SwitchLanguageRectTransform->gameObject()->SetActive(true);
    form->m_BtnCurLanguageButton->Press();
    // Pressing the button only asks. The question is in the current language and names the target
    // language in its own script.
    ASSERT_EQ(calls, (std::vector<std::string>{"Confirm 是否将语言切换为繁體中文"}));
    ASSERT_TRUE(confirm);
    confirm();
    // The switch finishes over some frames. Waiting for the third call, after Confirm and
    // SaveGame, also makes the indexed checks of the list below valid.
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return calls.size() == 3; }, 2.0));
    EXPECT_EQ(CoreMain::Loc->GetLanguage(), Language::ChineseTraditional);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SystemLanguage"), "ChineseTraditional");
    EXPECT_EQ(form->m_TextCurLanguageText->text(), "繁體中文");
    EXPECT_EQ(Title()->text(), "設定");
    EXPECT_EQ(calls[1], "SaveGame");
    EXPECT_EQ(calls[2], "ReturnToTitle true");

    // In traditional Chinese the button offers simplified Chinese.
    calls.clear();
    form->m_BtnCurLanguageButton->Press();
    // The question itself now comes in traditional characters, which shows that script texts
    // follow the switch too. This press also replaced the stored callback.
    ASSERT_EQ(calls, (std::vector<std::string>{"Confirm 是否將語言切換為简体中文"}));
    confirm();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return calls.size() == 3; }, 2.0));
    EXPECT_EQ(engine::PlayerPrefs::GetString("SystemLanguage"), "ChineseSimplified");
    EXPECT_EQ(Title()->text(), "设置");
}

}  // namespace
}  // namespace test_ui
