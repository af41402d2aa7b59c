#pragma once
// Fixture of the dialog and transition form tests: a clean world with the phone-sized screen, a content
// folder of the test's own holding the shipped dialog templates and dictionaries (Simplified Chinese
// running), a sound library without clips (so every sound asked for is logged with its id), the UI
// component with an event system for injected taps, and a fresh game manager. The toasts the forms post
// are recorded.
#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "game/common/TipPara.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/support/TestSupport.h"

namespace engine {
class GameObject;
}

namespace form_test_support {
class ContentStage;
}

namespace dialog_tests {

class FormTest : public game_test_support::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the form with the payload and runs the frames its first load takes.
    template <typename T>
    T* OpenForm(const std::any& para = {}) {
        ui->Open<T>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover, para);
        Frames(2);
        return ui->Get<T>();
    }
    // A press and a release at the object's screen centre through the input queue, one frame each.
    static void Tap(engine::GameObject* target);
    // Focuses the input field by a tap, then types the text through the input queue.
    static void Type(engine::GameObject* field, const std::string& text);
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // The sounds asked for since the capture began, by id.
    static std::vector<int> Sounds(const engine::LogCapture& log);
    // Copies shipped templates (paths under the content folder) into the test's own content folder.
    void UseShippedTemplates(std::initializer_list<const char*> files) const;
    // The shipped content folder the stage was made from.
    const std::string& ShippedContentDir() const { return shipped_; }
    // Stages further content before the content system comes up (forms of other tests).
    virtual void StageMore(form_test_support::ContentStage&) {}
    // Pauses by the game manager that forms talk to.
    bool TimePaused() const { return gameMgr.IsTimePaused(); }

    std::shared_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui;
    Halvoran::BasicGameMgr gameMgr;
    game_test_support::MessageSpy<Halvoran::TipPara> toasts;

private:
    testing_support::TempDir content_, data_;
    std::string shipped_;
};

}  // namespace dialog_tests
