/*
 * Gives a form its default life cycle. Initialisation takes the root's canvas before the sub
 * groups are set up; opening activates the object before its groups open; closing deactivates it
 * and reports completion at once. An override that skips the base version has to do that work
 * itself.
 */
#include "framework/ui/UIFormBase.h"

#include <stdexcept>

#include "engine/ui/Canvas.h"
#include "framework/core/FullTypeName.h"

namespace Corvane::Framework::Runtime::HotFix::UI {

void UIFormBase::OnInit(const std::any& userData) {
    UIBase::OnInit(userData);
    engine::GameObject* go = EngineObject();
    m_Canvas = engine::Ref<engine::Canvas>(go ? go->GetComponent<engine::Canvas>() : nullptr);
    if (!m_Canvas) throw std::runtime_error(FullTypeName(typeid(*this)) + ": the form's root has no Canvas");
    m_Canvas->SetOverrideSorting(true);
    // The event system raycasts every canvas, so a form needs no hit tester of its own.
    InitSubUIGroup(userData);
}

engine::Canvas* UIFormBase::Canvas() const {
    return m_Canvas.Get();
}

void UIFormBase::OnUpdate() {
    UpdateSubUIGroup();
}

void UIFormBase::Dispose() {
    Release();
    OnDispose();
}

void UIFormBase::OnOpen(const std::any& userData) {
    SetActive(true);
    OpenSubUIGroup(userData);
}

void UIFormBase::OnReopen(const std::any& userData) {
    OnOpen(userData);
}

void UIFormBase::Refresh(const std::any&) {}

void UIFormBase::SetActive(bool active) {
    if (engine::GameObject* go = EngineObject()) go->SetActive(active);
}

// Completion is reported within the call, so an override that closes later has to keep
// closeComplete and call it then.
void UIFormBase::OnClose(const std::any&, const std::function<void()>& closeComplete) {
    SetActive(false);
    if (closeComplete) closeComplete();
}

void UIFormBase::OnSortOrderChanged(int) {}

// Order 3 sets the canvas to 300. The hook gets 300 as well and runs last, so an override can
// still replace the value.
void UIFormBase::SortOrderChange(int order) {
    if (engine::Canvas* canvas = m_Canvas.Get()) canvas->SetSortingOrder(order * 100);
    OnSortOrderChanged(order * 100);
}

}  // namespace Corvane::Framework::Runtime::HotFix::UI
