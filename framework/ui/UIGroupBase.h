#pragma once
// A part of a form with an engine object of its own, bound by the form to one
// of its children; the form initialises, updates, opens and releases it.
#include <any>
#include <functional>

#include "framework/ui/UIBase.h"

namespace Corvane::Framework::Runtime::HotFix::UI {

class UIGroupBase : public UIBase {
public:
    void OnInit(const std::any& userData) override;
    void OnUpdate() override;

    // Called each time the owning form opens.
    virtual void OnFormOpen(const std::any& /*userData*/) {}
    // Shows the group, then OnOpen.
    virtual void Open(const std::any& userData);
    // Hides the group, calls closeComplete, then OnClose.
    virtual void Close(const std::any& userData, const std::function<void()>& closeComplete);
    virtual void OnOpen(const std::any& /*userData*/) {}
    virtual void OnClose(const std::any& /*userData*/) {}

    void BindParent(UIBase* parent) { m_Parent = parent; }
    UIBase* Parent() const { return m_Parent; }
    template <typename T>
    T* Parent() const {
        return dynamic_cast<T*>(m_Parent);
    }

    // Adds OnUpdate to the framework's per-frame event until the group's object is destroyed.
    void RegisterUpdateEvent();

protected:
    UIBase* m_Parent = nullptr;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI
