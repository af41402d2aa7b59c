/*
 * Keeps the program-wide flags, the two signals and the language override in one shared state
 * object behind static methods. RaiseFocus and RaisePause store the new flag and then tell the
 * listeners, while the setters for play, background running and language just store a value.
 * Quitting, frame rate and the data folder hold no state here and go straight to FrameLoop and
 * Paths. The system language is the override if one is set, else it is worked out from the
 * environment on each call.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"

#ifndef HALVORAN_VERSION
#define HALVORAN_VERSION "0.1.0"
#endif

namespace engine {
namespace {

struct State {
    Signal<bool> focus, pause;
    bool focused = true;
    bool paused = false;
    bool playing = true;
    bool runInBackground = true;
    std::optional<SystemLanguage> languageOverride;
};

// Built on the first call, so code that runs during static initialisation in another file can
// already use it.
State& S() {
    static State s;
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

Signal<bool>& Application::onApplicationFocus() {
    return S().focus;
}
Signal<bool>& Application::onApplicationPause() {
    return S().pause;
}

void Application::RaiseFocus(bool hasFocus) {
    // Stored before the signal fires, so a listener that asks isFocused() gets the new value.
    S().focused = hasFocus;
    S().focus.Invoke(hasFocus);
    // A phone may end a program in the background without a word: what the listeners stored is kept now.
    if (!hasFocus) PlayerPrefs::SaveChanges();
}

void Application::RaisePause(bool paused) {
    S().paused = paused;
    S().pause.Invoke(paused);
}

bool Application::isFocused() {
    return S().focused;
}
bool Application::isPaused() {
    return S().paused;
}

void Application::Quit() {
    FrameLoop::Quit();
}

void Application::OpenURL(const std::string& url) {
    Log::Debug("OpenURL: " + url);
}

std::string Application::version() {
    return HALVORAN_VERSION;
}

std::string Application::platform() {
#if defined(__linux__)
    return "Linux";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Unknown";
#endif
}

SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    // "zh_TW.UTF-8@euro" -> "zh_tw"; BCP 47 tags ("zh-Hant-TW") read the same way.
    std::string l = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::replace(l.begin(), l.end(), '-', '_');
    auto starts = [&](std::string_view p) { return l.rfind(p, 0) == 0; };
    // The underscore is part of the test so that a longer code such as "zha" is not taken for
    // Chinese.
    if (l == "zh" || starts("zh_")) {
        // Region or script can mark Traditional: "zh-Hant-TW" has become "zh_hant_tw" and matches
        // "zh_hant", while "zh_hans_cn" matches none and falls through to Simplified.
        if (starts("zh_tw") || starts("zh_hk") || starts("zh_mo") || starts("zh_hant")) {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::English;
}

SystemLanguage Application::systemLanguage() {
    if (S().languageOverride) return *S().languageOverride;
    for (const char* var : {"LC_ALL", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset: LC_ALL="" with LANG="zh_CN.UTF-8" gives
        // ChineseSimplified.
        if (v && *v) return LanguageFromLocale(v);
    }
    return SystemLanguage::English;
}

void Application::SetSystemLanguage(std::optional<SystemLanguage> language) {
    S().languageOverride = language;
}

bool Application::isPlaying() {
    return S().playing;
}
void Application::SetIsPlaying(bool playing) {
    S().playing = playing;
}

int Application::targetFrameRate() {
    return FrameLoop::targetFrameRate();
}
void Application::SetTargetFrameRate(int fps) {
    FrameLoop::SetTargetFrameRate(fps);
}

bool Application::runInBackground() {
    return S().runInBackground;
}
void Application::SetRunInBackground(bool on) {
    S().runInBackground = on;
}

std::string Application::persistentDataPath() {
    return Paths::DataDir();
}

// The target frame rate belongs to FrameLoop and is left as it is.
void Application::ResetForTests() {
    State& s = S();
    s.focus.RemoveAllListeners();
    s.pause.RemoveAllListeners();
    s.focused = true;
    s.paused = false;
    s.playing = true;
    s.runInBackground = true;
    s.languageOverride.reset();
}

}  // namespace engine
