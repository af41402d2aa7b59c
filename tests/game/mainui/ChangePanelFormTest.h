#pragma once
// Fixture of the navigation bar's tests: a clean world with the phone-sized screen, a content folder of
// the test's own (the bar's templates, the note line, a few stand-in sprites, the dictionaries), the
// practice-level and tree tables, a sound library without clips (each sound asked for is logged), a
// fresh player and game manager, and stand-in forms under the names of the windows the bar switches,
// which record their openings and closings. Toasts and bag closings are recorded.
#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "game/common/TipPara.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/support/TestSupport.h"

namespace engine {
class GameObject;
}
namespace Halvoran {
class ChangePanel;
class PlayerLogic;
}  // namespace Halvoran

namespace nav_tests {

// What the stand-in forms saw, in order: "open X", "open X(true)" for a boxed flag, "close X".
struct FormRecord {
    std::vector<std::string> events;
    std::set<std::string> open;
    // The parameter of each form's last opening.
    std::map<std::string, std::any> openedWith;
};
FormRecord& Record();

class ChangePanelFormTest : public game_test_support::GameTest {
protected:
    static constexpr const char* kWeakTreeGuid = "0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a";
    static constexpr const char* kHealthyTreeGuid = "0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b";

    void SetUp() override;
    void TearDown() override;

    // Opens the main window and status display as the window manager does, then the bar; the records
    // start empty after it.
    Halvoran::ChangePanel* OpenBar();
    void Send(const std::string& key, const std::any& para = {});
    static void Tap(engine::GameObject* target);
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    static std::vector<int> Sounds(const engine::LogCapture& log);
    bool ActiveAt(const std::string& path) const;
    engine::GameObject* At(const std::string& path) const;
    // Opens a stand-in form directly (a form that opens itself).
    void OpenStandIn(const std::string& name);
    std::vector<std::string> ToastTexts() const;

    // Set before SetUp to leave the note line out of the content.
    bool stageNoteTemplate = true;

    std::shared_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui;
    Halvoran::BasicGameMgr gameMgr;
    std::shared_ptr<Halvoran::PlayerLogic> player;
    Halvoran::ChangePanel* bar = nullptr;
    game_test_support::MessageSpy<Halvoran::TipPara> toasts;
    game_test_support::MessageSpy<> bagHidden;

private:
    testing_support::TempDir content_, data_;
};

}  // namespace nav_tests
