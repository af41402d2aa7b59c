#pragma once
// Fixture of the toast form tests: a clean world with the phone-sized screen, a content folder of the
// test's own holding the shipped toast templates and dictionaries (Simplified Chinese running), the UI
// component with an event system for injected taps, a fresh game manager, and the toast form open. The
// notes the form asks for are recorded; event tables are loaded from inline JSON when a test needs them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "game/mainui/NotePara.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/support/TestSupport.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
class UIComponent;
}
namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Halvoran {
class TipPanel;
class TipPara;
}  // namespace Halvoran

namespace tip_tests {

class TipFormTest : public game_test_support::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Post(const Halvoran::TipPara& para);
    // Loads the event table from its JSON text; a table that does not load fails the test.
    void LoadEvents(const std::string& json);
    // The live toast copies made from the form's two templates, in creation order.
    std::vector<engine::GameObject*> Toasts() const;
    std::string TextAt(const std::string& path) const;
    bool ActiveAt(const std::string& path) const;
    // A press and a release through the input queue, one frame each.
    static void Tap(engine::Vector2 screen);
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    std::shared_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui;
    Halvoran::BasicGameMgr gameMgr;
    Halvoran::TipPanel* form = nullptr;
    game_test_support::MessageSpy<Halvoran::NotePara> notes;

private:
    testing_support::TempDir content_, data_;
};

}  // namespace tip_tests
