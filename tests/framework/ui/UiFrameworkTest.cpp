/*
 * Builds the scene in which the UI tests run and records what the forms do in it. SetUp clears the
 * global state, creates the roots and the configuration, makes the component from them and steps
 * one frame so that the mask form is there. Recording forms note each lifecycle call as class
 * name, method and parameter in one shared list, which tests read through Calls(). TearDown
 * destroys the component first and then clears the globals for the next test.
 */
#include "tests/framework/ui/UiFrameworkTest.h"

#include "engine/core/Screen.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ComponentConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/FullTypeName.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"

namespace test_ui {

using namespace Corvane::Framework::Runtime;

// One list for the whole process, handed out by reference so that tests can clear it. It outlives
// a single test, which is why SetUp empties it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void Note(const std::string& call) {
    Calls().push_back(call);
}

// Turns 7 into "(7)" and true into "(true)". The pointer form of any_cast gives null for another
// type instead of throwing, so an empty or unknown parameter becomes an empty text. The match is
// exact: a string literal passed as const char* is not shown.
std::string Describe(const std::any& parameter) {
    if (const int* i = std::any_cast<int>(&parameter)) return "(" + std::to_string(*i) + ")";
    if (const std::string* s = std::any_cast<std::string>(&parameter)) return "(" + *s + ")";
    if (const bool* b = std::any_cast<bool>(&parameter)) return *b ? "(true)" : "(false)";
    return "";
}

// typeid(*this) gives the derived class, so the subclasses need no name of their own. For
// test_ui.FormA the last dot is at 7 and the text from 8 on is FormA. Without a dot, npos + 1
// wraps to 0 and the whole name stays.
std::string RecordingForm::Name() const {
    std::string name = FullTypeName(typeid(*this));
    return name.substr(name.rfind('.') + 1);
}

void RecordingForm::InstallField() {
    Note(Name() + ".InstallField");
}
void RecordingForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    Note(Name() + ".OnInit" + Describe(userData));
}
void RecordingForm::OnOpen(const std::any& userData) {
    Note(Name() + ".OnOpen" + Describe(userData));
    UIFormBase::OnOpen(userData);
}
void RecordingForm::OnReopen(const std::any& userData) {
    Note(Name() + ".OnReopen" + Describe(userData));
    UIFormBase::OnReopen(userData);
}
void RecordingForm::OnUpdate() {
    UIFormBase::OnUpdate();
    Note(Name() + ".OnUpdate");
}
void RecordingForm::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    // Noted before the base step, which receives closeComplete. The entry therefore stands before
    // anything the completion records.
    Note(Name() + ".OnClose" + Describe(userData));
    UIFormBase::OnClose(userData, closeComplete);
}
void RecordingForm::OnSortOrderChanged(int sortOrder) {
    Note(Name() + ".OnSortOrderChanged(" + std::to_string(sortOrder) + ")");
}
void RecordingForm::OnRelease() {
    Note(Name() + ".OnRelease");
}
void RecordingForm::OnDispose() {
    Note(Name() + ".OnDispose");
}

void PinnedForm::OnSortOrderChanged(int sortOrder) {
    RecordingForm::OnSortOrderChanged(sortOrder);
    // Runs after the component has set its order, so the fixed value wins each time the stack is
    // renumbered.
    if (auto* canvas = Canvas()) canvas->SetSortingOrder(13500);
}

namespace {

// These registries and settings belong to the process and not to a test. Clearing them both before
// and after keeps one test from seeing what another left.
void ResetGlobals() {
    HotFix::CorvaneFrameworkHotFixComponent::ResetRegistryForTests();
    ComponentConfig::ResetRegistryForTests();
    CorvaneFramework::ResetForTests();
    CoreMain::ResetForTests();
    HotFix::CoreHotFix::UI = nullptr;
    HotFix::UI::UITemplateLoader::Set({});
    Halvoran::IGameMgr::Install(nullptr);
    engine::Input::Reset();
    engine::InputQueue::Clear();
    engine::Screen::SetSize(1080, 1920);
    engine::FontMetrics::Install(nullptr);
}

// Anchors at opposite corners with no size difference make the object fill its parent.
void Stretch(engine::GameObject* go) {
    auto* rt = engine::RectTransform::Of(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
}

}  // namespace

void UiFrameworkTest::SetUp() {
    WorldTest::SetUp();
    ResetGlobals();
    Calls().clear();
    engine::GameObject::Create("Framework")->AddComponent<CorvaneFramework>();
    engine::EventSystem::Ensure();
    engine::GameObject* canvas = engine::CreateUIObject("UI");
    canvas->AddComponent<engine::Canvas>();
    root = engine::CreateUIObject("Root", canvas);
    Stretch(root);
    standBy = engine::CreateUIObject("StandBy", canvas);
    Stretch(standBy);
    // Parked forms hang below this inactive object.
    standBy->SetActive(false);
    config = engine::GameObject::Create("UIConfig")->AddComponent<UI::UIConfig>();
    config->SetMaskUiFormTemplate("test/ui/MaskUIForm.json");
    config->SetRoot(root->transform());
    config->SetStandBy(standBy->transform());
    config->SetTemplatePath("test/ui");
    // The configuration must be complete by now, because the component is created from it and
    // starts to load the mask.
    ui = HotFix::CorvaneFrameworkHotFixComponent::Create<UIComponent>(*config);
    HotFix::CoreHotFix::UI = ui.get();
    Halvoran::IGameMgr::Install(&gameMgr);
    Frames(1);  // the mask form arrives
}

void UiFrameworkTest::TearDown() {
    // The component goes while the world and the globals it was built on still exist. ResetGlobals
    // then clears the raw pointer in CoreHotFix::UI.
    ui.reset();
    ResetGlobals();
    WorldTest::TearDown();
}

// The names follow the order of GetAll, from the bottom of the stack to the top.
std::vector<std::string> UiFrameworkTest::StackNames() const {
    std::vector<std::string> names;
    for (UIFormBase* form : ui->GetAll()) {
        std::string name = FullTypeName(typeid(*form));
        names.push_back(name.substr(name.rfind('.') + 1));
    }
    return names;
}

// Returns -1 for a null form or one without a canvas, which no stack index can give.
int UiFrameworkTest::SortingOrder(UIFormBase* form) const {
    return form && form->Canvas() ? form->Canvas()->sortingOrder() : -1;
}

void UiFrameworkTest::Tap(engine::Vector2 screen) {
    engine::InputQueue::PushPointerDown(screen);
    // The press gets a frame of its own, so that it is handled before the release is queued.
    Frames(1);
    engine::InputQueue::PushPointerUp(screen);
    Frames(1);
}

}  // namespace test_ui
