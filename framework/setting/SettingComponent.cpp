/*
 * Keeps a copy of each engine setting in a field and pushes it to the engine, at wake and again
 * from each setter. Pausing is nothing more than a game speed of 0, with the earlier speed
 * remembered for resuming. The remaining methods pass typed values to and from the preferences
 * store and keep no copy here.
 */
#include "framework/setting/SettingComponent.h"

#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"

namespace Corvane::Framework::Runtime::Setting {

// Pushes the fields as they stand, so values placed in them before waking replace the defaults.
void SettingComponent::Awake() {
    CorvaneFrameworkComponent::Awake();
    engine::Application::SetTargetFrameRate(m_FrameRate);
    engine::Time::SetTimeScale(m_GameSpeed);
    engine::Application::SetRunInBackground(m_RunInBackground);
    // The same pair of values as in SetNeverSleep; change both together.
    engine::QualitySettings::SetSleepTimeout(m_NeverSleep ? -1 : -2);
    engine::QualitySettings::SetAntiAliasing(m_AntiAliasing);
    engine::QualitySettings::SetVSyncCount(m_SyncCount);
    engine::QualitySettings::SetShadows(m_ShadowQuality);
}

void SettingComponent::SetFrameRate(int fps) {
    m_FrameRate = fps;
    engine::Application::SetTargetFrameRate(fps);
}

void SettingComponent::SetGameSpeed(float speed) {
    // A negative speed becomes 0, which IsGamePaused then reports as paused.
    m_GameSpeed = speed < 0 ? 0 : speed;
    engine::Time::SetTimeScale(m_GameSpeed);
}

void SettingComponent::SetRunInBackground(bool on) {
    m_RunInBackground = on;
    engine::Application::SetRunInBackground(on);
}

void SettingComponent::SetNeverSleep(bool on) {
    m_NeverSleep = on;
    engine::QualitySettings::SetSleepTimeout(on ? -1 : -2);
}

void SettingComponent::SetSyncCount(int count) {
    m_SyncCount = count;
    engine::QualitySettings::SetVSyncCount(count);
}

void SettingComponent::SetAntiAliasing(int samples) {
    m_AntiAliasing = samples;
    engine::QualitySettings::SetAntiAliasing(samples);
}

void SettingComponent::SetShadowQuality(engine::ShadowQuality quality) {
    m_ShadowQuality = quality;
    engine::QualitySettings::SetShadows(quality);
}

void SettingComponent::PauseGame() {
    // A second pause must not overwrite the remembered speed with 0. At speed 2, the first call
    // remembers 2, the second returns here, and ResumeGame goes back to 2.
    if (m_GameSpeed <= 0) return;
    m_GameSpeedBeforePause = m_GameSpeed;
    m_GameSpeed = 0;
    engine::Time::SetTimeScale(0);
}

void SettingComponent::ResumeGame() {
    // Does nothing while the game runs. If the speed reached 0 through SetGameSpeed instead of
    // PauseGame, the speed remembered from the last pause is used, or the initial 1.
    if (m_GameSpeed > 0) return;
    SetGameSpeed(m_GameSpeedBeforePause);
}

// Also ends a pause, but leaves the remembered speed as it was.
void SettingComponent::ResetNormalGameSpeed() {
    if (m_GameSpeed == 1) return;
    m_GameSpeed = 1;
    engine::Time::SetTimeScale(1);
}

// For use after m_FrameRate was written directly, since that alone does not reach the engine.
void SettingComponent::OnFrameRateChanged() {
    engine::Application::SetTargetFrameRate(m_FrameRate);
}

void SettingComponent::OnGameSpeedChanged() {
    // Repeats the clamp of SetGameSpeed, which a direct write to the field skips.
    if (m_GameSpeed < 0) m_GameSpeed = 0;
    engine::Time::SetTimeScale(m_GameSpeed);
}

bool SettingComponent::Save() {
    engine::PlayerPrefs::Save();
    return true;
}

bool SettingComponent::HasSetting(const std::string& key) const {
    return engine::PlayerPrefs::HasKey(key);
}
void SettingComponent::RemoveSetting(const std::string& key) {
    engine::PlayerPrefs::DeleteKey(key);
}
void SettingComponent::RemoveAllSettings() {
    engine::PlayerPrefs::DeleteAll();
}

// Booleans are stored as integers: a missing key reads as 0 and so as false, and any non-zero
// value counts as true.
bool SettingComponent::GetBool(const std::string& key) const {
    return engine::PlayerPrefs::GetInt(key, 0) != 0;
}

bool SettingComponent::GetBool(const std::string& key, bool defaultValue) const {
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SettingComponent::SetBool(const std::string& key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

int SettingComponent::GetInt(const std::string& key, int defaultValue) const {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}
void SettingComponent::SetInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}

float SettingComponent::GetFloat(const std::string& key, float defaultValue) const {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}
void SettingComponent::SetFloat(const std::string& key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
}

std::string SettingComponent::GetString(const std::string& key, const std::string& defaultValue) const {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}
void SettingComponent::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}

}  // namespace Corvane::Framework::Runtime::Setting
