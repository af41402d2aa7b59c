#pragma once
// Fixture of the UI framework tests: an empty world with the phone-sized
// screen, a UI canvas with the visible and stand-by roots, the UI component
// made from its configuration (test templates under content/test/ui) and
// reachable as CoreHotFix::UI, the framework's per-frame event driven by the
// frame loop, an event system for injected input, and a fresh game manager
// for the form protocol. Test forms record their lifecycle steps in Calls().
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormBase.h"
#include "framework/ui/UITemplateName.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "tests/support/TestSupport.h"

namespace Corvane::Framework::Runtime::UI {
class UIConfig;
}

namespace test_ui {

using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIComponent;
using Corvane::Framework::Runtime::HotFix::UI::UIFormBase;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateName;

// What the test forms did, "<Class>.<Step>" with the parameter in brackets when it is an int or a string.
std::vector<std::string>& Calls();
void Note(const std::string& call);
std::string Describe(const std::any& parameter);

// Records every lifecycle step of the form.
class RecordingForm : public UIFormBase {
public:
    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnReopen(const std::any& userData) override;
    void OnUpdate() override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnSortOrderChanged(int sortOrder) override;
    void OnRelease() override;
    void OnDispose() override;
    std::string Name() const;
};

// Plain forms sharing one template.
class FormA : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
};
class FormB : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
};
class FormC : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
};
class LockedForm : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
    LockedForm() { SetLock(true); }
};
class PinnedForm : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
    void OnSortOrderChanged(int sortOrder) override;
};
class MaskedForm : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
    MaskedForm() { SetNeedMask(true); }
};
class MaskedForm2 : public MaskedForm {};
// Its template file does not exist.
class MissingTemplateForm : public RecordingForm {};
class NoCanvasForm : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"NoCanvas"};
};

class UiFrameworkTest : public testing_support::WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens (Cover) and runs the frame in which the load completes.
    template <typename T>
    T* OpenNow(const std::any& parameter = {}, OpenMode mode = OpenMode::Cover) {
        ui->Open<T>(mode, parameter);
        Frames(1);
        return ui->Get<T>();
    }
    template <typename T>
    T* LoadNow() {
        T* loaded = nullptr;
        ui->Load<T>({}, [&](T* form) { loaded = form; });
        Frames(1);
        return loaded;
    }
    // Names of the forms on the open stack, bottom first.
    std::vector<std::string> StackNames() const;
    int SortingOrder(UIFormBase* form) const;
    engine::GameObject* Root() const { return root; }
    engine::GameObject* StandBy() const { return standBy; }
    // The screen point of a position on the 1080x1920 canvas, measured from its centre.
    static engine::Vector2 ScreenAt(engine::Vector2 anchored) { return {540 + anchored.x, 960 + anchored.y}; }
    // A press and a release through the input queue, one frame each.
    static void Tap(engine::Vector2 screen);

    std::shared_ptr<UIComponent> ui;
    Corvane::Framework::Runtime::UI::UIConfig* config = nullptr;
    Halvoran::BasicGameMgr gameMgr;
    engine::GameObject* root = nullptr;
    engine::GameObject* standBy = nullptr;
};

}  // namespace test_ui
