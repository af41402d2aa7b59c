/*
 * Checks that the setting component drives the engine's global settings and the stored
 * preferences. The fixture builds a new component on a temporary data directory for each test, and
 * the tests change values through it and read them back from the engine as well as from the
 * component. Time scale and preferences are process-wide, so setup clears stored state and
 * teardown restores a time scale of 1.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/setting/SettingComponent.h"
#include "tests/support/TestSupport.h"

namespace {

using Corvane::Framework::Runtime::CorvaneFrameworkComponent;
using Corvane::Framework::Runtime::Setting::SettingComponent;

class SettingComponentTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        // The directory and preference store are prepared before the component is added, because
        // adding it already applies the engine settings that the first test reads.
        engine::Paths::SetDataDir(dir.path());
        engine::PlayerPrefs::ResetForTests();
        setting = engine::GameObject::Create("Setting")->AddComponent<SettingComponent>();
    }
    void TearDown() override {
        CorvaneFrameworkComponent::ResetRegistryForTests();
        engine::PlayerPrefs::ResetForTests();
        engine::Paths::SetDataDir("");
        engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }
    testing_support::TempDir dir;
    SettingComponent* setting = nullptr;
};

TEST_F(SettingComponentTest, WakingAppliesTheEngineSettings) {
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(engine::Application::runInBackground());
    EXPECT_EQ(engine::QualitySettings::sleepTimeout(), -1);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::All);
    setting->SetFrameRate(60);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    setting->SetNeverSleep(false);
    EXPECT_EQ(engine::QualitySettings::sleepTimeout(), -2);
}

TEST_F(SettingComponentTest, PauseTwiceThenResumeRestoresTheFirstSpeed) {
    setting->SetGameSpeed(2);
    setting->PauseGame();
    // The speed is already 0 here. If a second pause saved the current speed again, resuming would
    // give 0 instead of 2.
    setting->PauseGame();
    EXPECT_TRUE(setting->IsGamePaused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    setting->ResumeGame();
    EXPECT_EQ(setting->GameSpeed(), 2);
    EXPECT_EQ(engine::Time::timeScale(), 2);
    setting->ResumeGame();  // running: nothing changes
    EXPECT_EQ(setting->GameSpeed(), 2);
    setting->ResetNormalGameSpeed();
    EXPECT_TRUE(setting->IsNormalGameSpeed());
}

TEST_F(SettingComponentTest, NegativeSpeedIsStoredAsZero) {
    // -3 is raised to 0, and a speed of 0 counts as paused even though PauseGame was not called.
    setting->SetGameSpeed(-3);
    EXPECT_EQ(setting->GameSpeed(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(setting->IsGamePaused());
}

TEST_F(SettingComponentTest, TypedPreferences) {
    // Booleans share storage with integers: a stored 2 reads as true, and false is stored as 0.
    // The default applies when the key is missing.
    setting->SetInt("Flag", 2);
    EXPECT_TRUE(setting->GetBool("Flag"));
    EXPECT_FALSE(setting->GetBool("Missing"));
    EXPECT_TRUE(setting->GetBool("Missing", true));
    setting->SetBool("B", false);
    EXPECT_EQ(setting->GetInt("B"), 0);
    EXPECT_EQ(setting->GetFloat("MusicVolume", 0.2f), 0.2f);
    setting->SetString("Setting.Language", "English");
    setting->SetFloat("Setting.MusicVolume", 0.5f);
    EXPECT_TRUE(setting->Save());
    // Reloading makes the next read depend on what Save wrote, not on values still held in memory.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(setting->GetString("Setting.Language"), "English");
    setting->RemoveAllSettings();
    EXPECT_FALSE(setting->HasSetting("Setting.Language"));
    EXPECT_FALSE(setting->HasSetting("Setting.MusicVolume"));
}

}  // namespace
