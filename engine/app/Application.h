#pragma once
// The running program as the game sees it: focus and pause events, quit,
// opening links, version, system language, platform, frame rate and the data
// folder. The window backend raises focus and pause; tests may raise them too.
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/SystemLanguage.h"
#include "engine/core/Signal.h"

namespace engine {

class Application {
public:
    // Listeners get true when the window gains focus and false when it loses it.
    static Signal<bool>& onApplicationFocus();
    // Listeners get true when the app goes to the background and false when it comes back.
    static Signal<bool>& onApplicationPause();
    // Records the new state and invokes the signal; a loss of focus then writes the changed preferences.
    static void RaiseFocus(bool hasFocus);
    static void RaisePause(bool paused);
    static bool isFocused();
    static bool isPaused();

    // Ends the frame loop after the current frame.
    static void Quit();
    // Desktop builds never launch a browser: the link is only logged as "OpenURL: <url>".
    static void OpenURL(const std::string& url);

    static std::string version();
    static std::string platform();

    // From the locale (LC_ALL, else LANG) unless overridden.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(std::optional<SystemLanguage> language);
    // "zh_TW", "zh_HK", "zh_MO" -> ChineseTraditional, any other Chinese locale ("zh_CN.UTF-8")
    // -> ChineseSimplified, anything else English.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    static bool isPlaying();
    static void SetIsPlaying(bool playing);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // When false, losing window focus pauses the game until focus returns.
    static bool runInBackground();
    static void SetRunInBackground(bool on);

    // The writable data folder (engine::Paths::DataDir()).
    static std::string persistentDataPath();

    // Drops the listeners and overrides and restores focus, play and background defaults.
    static void ResetForTests();
};

}  // namespace engine
