#pragma once
// Base of every form: what the UI component needs of it. A form has its own
// canvas, sorted by its own order; it is opened, reopened and closed by the
// component, may be locked against closing, and may ask for the shared mask
// below it.
#include <any>
#include <functional>
#include <string>

#include "framework/ui/UIBase.h"

namespace engine {
class Canvas;
}

namespace Corvane::Framework::Runtime::HotFix::UI {

struct HandleUIForm;

class UIFormBase : public UIBase {
public:
    engine::Canvas* Canvas() const;
    HandleUIForm* GetHandleUIForm() const { return m_HandleUIForm; }
    void SetHandleUIForm(HandleUIForm* handle) { m_HandleUIForm = handle; }
    bool NeedMask() const { return m_NeedMask; }
    void SetNeedMask(bool on) { m_NeedMask = on; }
    bool Lock() const { return m_Lock; }
    void SetLock(bool on) { m_Lock = on; }

    // Takes the root's canvas (a template without one fails here) and makes it sort by its own order.
    void OnInit(const std::any& userData) override;
    void OnUpdate() override;

    virtual void Dispose();
    virtual void OnOpen(const std::any& userData);
    virtual void OnReopen(const std::any& userData);
    virtual void Refresh(const std::any& userData);
    virtual void SetActive(bool active);
    virtual void OnClose(const std::any& userData, const std::function<void()>& closeComplete);
    // Told the canvas's new sorting order; forms that pin their order set the canvas here.
    virtual void OnSortOrderChanged(int sortOrder);
    virtual void OnDispose() {}

    // Canvas order = order x 100, then OnSortOrderChanged.
    void SortOrderChange(int order);

    std::string FormKey;

protected:
    engine::Ref<engine::Canvas> m_Canvas;

private:
    HandleUIForm* m_HandleUIForm = nullptr;
    bool m_NeedMask = false;
    bool m_Lock = false;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI
