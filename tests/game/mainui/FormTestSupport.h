#pragma once
// What the form fixtures share: the framework's globals put back, a content folder of the test's own
// holding copies of shipped files and the catalog that lists them, the framework's main components
// launched, and the UI component on a phone-sized canvas with an event system for injected taps.
#include <memory>
#include <string>
#include <vector>

#include "tests/game/mainui/ScreenCheck.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
class UIComponent;
}
namespace engine {
class GameObject;
class LogCapture;
}  // namespace engine

namespace testing_support {
class TempDir;
}

namespace form_test_support {

// The audio ids of the sounds played, in order, as a library without clips logs them.
std::vector<int> SoundsOf(const engine::LogCapture& log);
// The framework's and engine's global state as a fresh process has it.
void ResetFrameworkGlobals();
// Anchors the object to its parent's whole rect.
void Stretch(engine::GameObject* go);

class ContentStage {
public:
    explicit ContentStage(std::string dir) : dir_(std::move(dir)) {}
    // Copies a shipped file to the same place in the stage.
    void Copy(const std::string& relative);
    void Write(const std::string& relative, const std::string& text);
    // Lists a staged file in the catalog.
    void Entry(const std::string& address, const std::string& file, const std::string& type,
               const std::vector<std::string>& labels, const std::string& guid = "");
    // Writes and lists an audio library of one empty sound group under "audio/<name>".
    void AddSilentAudioLibrary(const std::string& name, const std::string& guid);
    // Copies and lists the scene and script dictionaries of both Chinese languages.
    void AddDictionaries();
    // Writes the catalog, points the content and data folders at the stage and initialises the content
    // system; false when it does not come up.
    bool Finish(const std::string& dataDir);

private:
    std::string dir_;
    std::vector<std::string> entries_;  // serialized catalog entries
};

// The screen drawn as the game draws it headless, measured and drawn with the real font. Pictures land in
// HALVORAN_SCREENSHOT_DIR when it is set, else in a folder of the test's own.
class ScreenshotStage {
public:
    ScreenshotStage();
    ~ScreenshotStage();
    ScreenshotStage(const ScreenshotStage&) = delete;
    ScreenshotStage& operator=(const ScreenshotStage&) = delete;
    // False when the font is missing.
    bool Start();
    void Stop();
    // Fails the test when the screen does not read (the journeys' expect-readable), then writes the picture
    // and reads it back with the UI dump of the same moment.
    screen_check::Shown Shot(const std::string& name);

private:
    int provider_ = -1;
    std::unique_ptr<testing_support::TempDir> folder_;
};

// Starts the main components the caller added to the inactive `main` (the localization component among
// them) and waits for the localization launch; false when it does not finish.
bool LaunchMainComponents(engine::GameObject* main);
// Settings, localization (Simplified Chinese) and audio on the staged library, launched, the library loaded;
// false when any of it does not come up.
bool LaunchMainComponentsWithAudio(const std::string& libraryGuid);
// The framework object, event system, UI canvas with its root and stand-by, and the UI component,
// installed as the one forms use.
std::shared_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> MakeUi();

}  // namespace form_test_support
