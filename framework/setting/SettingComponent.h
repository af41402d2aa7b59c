/*
 * The fields are public and hold the current values, but writing one does not touch the engine: go
 * through the setters, or call the matching OnChanged method afterwards where there is one. Stored
 * preferences are separate from these fields, and nothing here copies one to the other. Objects
 * are kept as JSON text in string preferences, so they share their keys with the plain values.
 */
#pragma once
// The main layer's run-time settings (frame rate, game speed, background
// running, sleep, antialiasing, vertical sync, shadows), applied to the engine
// when the component wakes and on every change, plus typed access to the
// preferences store where the player's settings live across runs.
#include <string>

#include "engine/core/QualitySettings.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/utilities/RuntimeUtilities/Json.h"

namespace Corvane::Framework::Runtime::Setting {

class SettingComponent : public CorvaneFrameworkComponent {
public:
    // Written by PauseGame and read by ResumeGame; starting at 1 lets a resume without an earlier
    // pause give normal speed.
    float m_GameSpeedBeforePause = 1;
    int m_FrameRate = 30;
    // Also carries the pause state: 0 means paused, and there is no separate flag.
    float m_GameSpeed = 1;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;
    int m_SyncCount = 0;
    int m_AntiAliasing = 4;
    engine::ShadowQuality m_ShadowQuality = engine::ShadowQuality::All;

    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int fps);
    float GameSpeed() const { return m_GameSpeed; }
    void SetGameSpeed(float speed);
    bool RunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool on);
    bool NeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool on);
    int SyncCount() const { return m_SyncCount; }
    void SetSyncCount(int count);
    int AntiAliasing() const { return m_AntiAliasing; }
    void SetAntiAliasing(int samples);
    engine::ShadowQuality ShadowQuality() const { return m_ShadowQuality; }
    void SetShadowQuality(engine::ShadowQuality quality);
    bool IsGamePaused() const { return m_GameSpeed <= 0; }
    // The exact comparison holds because 1 is stored as a float without rounding; 0.99 is not
    // normal speed.
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }

    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();
    void OnFrameRateChanged();
    void OnGameSpeedChanged();

    bool Save();
    bool HasSetting(const std::string& key) const;
    void RemoveSetting(const std::string& key);
    void RemoveAllSettings();
    bool GetBool(const std::string& key) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    void SetBool(const std::string& key, bool value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);

    // Does not check that the key exists: a missing one hands GetString's default text to the JSON
    // reader. Use the overload with a default value when the key may be absent.
    template <typename T>
    T GetObject(const std::string& key) const {
        return CorvaneUtility::Runtime::RuntimeUtilities::Json::ToObject<T>(GetString(key));
    }
    // The default stands in only for an absent key; a stored text is parsed even if it came from
    // another setter.
    template <typename T>
    T GetObject(const std::string& key, const T& defaultValue) const {
        return HasSetting(key) ? GetObject<T>(key) : defaultValue;
    }
    template <typename T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, CorvaneUtility::Runtime::RuntimeUtilities::Json::ToJson(value));
    }

protected:
    void Awake() override;
};

}  // namespace Corvane::Framework::Runtime::Setting
