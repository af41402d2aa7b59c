#pragma once
// The UI component's record of one pooled form: its status, the
// instantiation of its template, the form object once bound, and what the
// latest open request asked for.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "framework/ui/OpenMode.h"
#include "framework/ui/UIFromStatus.h"

namespace engine {
class GameObject;
}

namespace Corvane::Framework::Runtime::HotFix::UI {

class UIFormBase;
struct UIFormType;

struct HandleUIForm {
    UIFromStatus Status = UIFromStatus::None;
    engine::AsyncOperationHandle<engine::GameObject*> AsyncOperationHandle;
    std::shared_ptr<::Corvane::Framework::Runtime::HotFix::UI::UIFormBase> UIFormBase;
    ::Corvane::Framework::Runtime::HotFix::UI::OpenMode OpenMode = OpenMode::Cover;
    std::any UserData;
    std::weak_ptr<HandleUIForm> SwitchHandleUIForm;
    // Waiting for the form to be bound; run once, then cleared.
    std::vector<std::function<void(::Corvane::Framework::Runtime::HotFix::UI::UIFormBase*)>> Complete;

    const UIFormType* Type = nullptr;
    // True until the form is bound and its waiting callbacks have run; requests meanwhile wait for it.
    bool IsLoading = true;
    // The template failed to load or the form to initialise: the handle stays loading for good.
    bool LoadFailed = false;
    // An open request is waiting for the load to finish; a close while loading withdraws it.
    bool PendingOpen = false;
    // Its OnClose is running: a close asked for by what the closing does is the same close, not a second.
    bool Closing = false;
    std::vector<std::function<void(::Corvane::Framework::Runtime::HotFix::UI::UIFormBase*)>>
        PendingOpenCallbacks;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI
