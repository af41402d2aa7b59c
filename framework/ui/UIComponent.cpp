/*
 * Loads, opens, stacks, closes and releases UI forms, one handle per form class, and passes keyed
 * messages to their receivers. An open request either queues on a handle that is loading or moves
 * a loaded form from the stand-by object onto the open stack, where the last entry is the top and
 * Update steps from there down. Each change of the stack places the shared mask again. A closed
 * form stays loaded in the pool until it is released. Forms replaced by a TopSwitch open are
 * remembered in m_SwitchedUIForm and through a weak link in the handle that replaced them.
 */
#include "framework/ui/UIComponent.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/hotfix/HotFixTypes.h"
#include "framework/ui/HandleUIForm.h"
#include "framework/ui/MaskUIForm.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIFormBase.h"
#include "framework/ui/UITemplateLoader.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
namespace {

[[noreturn]] void BadStatus(const char* operation, UIFromStatus status) {
    throw std::out_of_range(std::string("UIComponent.") + operation + ": status " +
                            std::to_string(static_cast<int>(status)) + " is out of range");
}

void MoveUnder(UIFormBase* form, engine::GameObject* parent) {
    engine::GameObject* go = form ? form->EngineObject() : nullptr;
    // Does nothing for a null form, a destroyed object, a missing parent or a form already in
    // place, so callers need no checks.
    if (go && parent && go->parent() != parent) go->SetParent(parent);
}

}  // namespace

// Starts loading the mask at once and without a pool entry: it enters the pool only after it has
// been built and initialised, so a failed mask is just absent and PlaceMask does nothing.
UIComponent::UIComponent(::Corvane::Framework::Runtime::UI::UIConfig& config)
    : m_UiConfig(engine::Ref<::Corvane::Framework::Runtime::UI::UIConfig>(&config)) {
    m_MaskLoad = UITemplateLoader::Instantiate(config.MaskUiFormTemplate(), StandByObject());
    engine::Log::Debug("Create UIConfig");
    // The callback may run after this object is gone. It tests this token before it touches any
    // member.
    std::weak_ptr<bool> alive = m_Alive;
    m_MaskLoad.OnCompleted([this, alive](const engine::AsyncOperationHandle<engine::GameObject*>& done) {
        if (alive.expired()) return;
        if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
            engine::Log::Error("UIComponent: the mask form could not be loaded: " +
                               done.OperationException());
            return;
        }
        auto handle = std::make_shared<HandleUIForm>();
        handle->Type = &UIFormType::Of<MaskUIForm>();
        handle->AsyncOperationHandle = done;
        m_MaskLoad = {};
        // Captured weakly, since the handle stores this callback and a strong capture would make
        // it own itself.
        std::weak_ptr<HandleUIForm> weak = handle;
        handle->Complete.push_back([this, weak](UIFormBase*) {
            auto h = weak.lock();
            if (!h) return;
            h->Status = UIFromStatus::Close;
            h->OpenMode = OpenMode::Cover;
            m_MaskUIFormData = h;
        });
        auto mask = std::make_shared<MaskUIForm>();
        // The lock makes CloseOther opens and CloseAll without ignoreLock pass the mask over.
        mask->SetLock(true);
        try {
            mask->BindEngineObject(done.Result());
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("UIComponent: the mask form could not be created: ") + e.what());
            handle->AsyncOperationHandle.Release();
            return;
        }
        if (OnComplete(handle, mask, {}))
            m_UIFormsPool.emplace_back(std::type_index(typeid(MaskUIForm)), handle);
    });
}

// Without a config the roots are null and CanLoad refuses each new form, but messages still work.
UIComponent::UIComponent() {
    engine::Log::Error("UIComponent: no UIConfig in the scene; forms cannot be loaded");
}

UIComponent::~UIComponent() {
    // Widgets destroyed after the UI leave their messages through this pointer: they must find none.
    if (CoreHotFix::UI == this) CoreHotFix::UI = nullptr;
}

engine::GameObject* UIComponent::RootObject() const {
    auto* config = m_UiConfig.Get();
    engine::Transform* t = config ? config->Root() : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* UIComponent::StandByObject() const {
    auto* config = m_UiConfig.Get();
    engine::Transform* t = config ? config->StandBy() : nullptr;
    return t ? t->gameObject() : nullptr;
}

UIComponent::HandlePtr UIComponent::Find(std::type_index type) const {
    for (auto& [t, h] : m_UIFormsPool)
        if (t == type) return h;
    return nullptr;
}

const HandleUIForm* UIComponent::FindHandle(std::type_index type) const {
    return Find(type).get();
}

UIFormBase* UIComponent::GetOpen(std::type_index type) const {
    for (auto& h : m_UIFormsOpenPool)
        if (h->UIFormBase && std::type_index(typeid(*h->UIFormBase)) == type) return h->UIFormBase.get();
    return nullptr;
}

std::vector<UIFormBase*> UIComponent::GetAll() const {
    std::vector<UIFormBase*> forms;
    for (auto& h : m_UIFormsOpenPool) forms.push_back(h->UIFormBase.get());
    return forms;
}

bool UIComponent::CanLoad(const UIFormType& type) const {
    if (m_UiConfig) return true;
    engine::Log::Error("UIComponent: no UIConfig to load the form " + type.fullName + " with");
    return false;
}

UIComponent::HandlePtr UIComponent::CreateHandle(engine::GameObject* parent, const UIFormType& type,
                                                 const std::any& parameter) {
    auto handle = std::make_shared<HandleUIForm>();
    handle->Type = &type;
    // With folder "ui" and template "Bag" the address is "ui/Bag" plus the extension; without a
    // folder the slash goes too.
    const std::string& folder = m_UiConfig ? m_UiConfig->TemplatePath() : std::string();
    std::string address =
        (folder.empty() ? "" : folder + "/") + type.templateName + UITemplateLoader::kExtension;
    handle->AsyncOperationHandle = UITemplateLoader::Instantiate(address, parent);
    // Entered before the completion callback is attached, because the callback takes a handle that
    // the pool does not hold for a released one.
    m_UIFormsPool.emplace_back(type.type, handle);

    std::weak_ptr<bool> alive = m_Alive;
    std::weak_ptr<HandleUIForm> weak = handle;
    const UIFormType* info = &type;
    handle->AsyncOperationHandle.OnCompleted(
        [this, alive, weak, info, parameter](const engine::AsyncOperationHandle<engine::GameObject*>& done) {
            if (alive.expired()) return;
            auto handle = weak.lock();
            if (!handle) return;
            // The same class may by now have a newer handle, so the pool entry is compared and not
            // merely looked for.
            if (Find(info->type) != handle) {  // released while it was loading
                if (handle->AsyncOperationHandle.IsValid()) handle->AsyncOperationHandle.Release();
                return;
            }
            if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
                engine::Log::Error("UIComponent: the form " + info->fullName +
                                   " could not be loaded: " + done.OperationException());
                // The handle stays in the pool with this mark. A later Open or Load finds it and
                // starts no second load; Release must take it out first.
                handle->LoadFailed = true;
                return;
            }
            engine::GameObject* go = done.Result();
            // A form Bag built from the template Panel is named "Bag(Panel)"; equal names are
            // written once.
            go->SetName(info->templateName == info->name ? info->name
                                                         : info->name + "(" + info->templateName + ")");
            std::shared_ptr<UIFormBase> form;
            try {
                form = info->create();
                form->BindEngineObject(go);
            } catch (const std::exception& e) {
                engine::Log::Error("UIComponent: the form " + info->fullName +
                                   " could not be created: " + e.what());
                handle->AsyncOperationHandle.Release();
                handle->LoadFailed = true;
                return;
            }
            OnComplete(handle, form, parameter);
        });
    return handle;
}

// Turns a bound form into a usable one and reports whether OnInit succeeded. OnInit gets the
// parameter of the request that started the load, OnOpen that of the latest: Open(a) followed by
// Open(b) during the load gives OnInit(a), then OnOpen(b).
bool UIComponent::OnComplete(const HandlePtr& handle, const std::shared_ptr<UIFormBase>& form,
                             const std::any& userData) {
    handle->UIFormBase = form;
    form->SetHandleUIForm(handle.get());
    form->FormKey = handle->Type ? handle->Type->fullName : std::string();
    try {
        form->OnInit(userData);
    } catch (const std::exception& e) {
        // A form that cannot initialise is not kept: its instance goes and the handle waits like a failed
        // load.
        engine::Log::Error("UIComponent: the form " + form->FormKey + " could not be created: " + e.what());
        handle->UIFormBase.reset();
        form->SetHandleUIForm(nullptr);
        if (handle->AsyncOperationHandle.IsValid()) handle->AsyncOperationHandle.Release();
        handle->LoadFailed = true;
        return false;
    }
    // Callbacks may queue more (a Load inside an onLoad); all of them run before the load counts as done.
    while (!handle->Complete.empty()) {
        // Moved out first, because a callback may push onto Complete and a growing vector would
        // break the loop.
        auto callbacks = std::move(handle->Complete);
        handle->Complete.clear();
        for (auto& cb : callbacks)
            if (cb) cb(form.get());
    }
    // Cleared only now, so that requests made inside OnInit or the callbacks above still queue.
    handle->IsLoading = false;
    if (handle->PendingOpen) {
        FinishPendingOpen(handle, form.get());
    } else if (handle->Status != UIFromStatus::Open) {
        handle->Status = UIFromStatus::Close;
        MoveUnder(form.get(), StandByObject());
    }
    return true;
}

// Completes the first open. The pending state is copied and cleared before any form code runs, as
// that code may open or close this same form. Queued callbacks run before OnOpen; later opens call
// OnReopen instead.
void UIComponent::FinishPendingOpen(const HandlePtr& handle, UIFormBase* form) {
    handle->PendingOpen = false;
    std::any parameter = handle->UserData;  // the latest open request's
    auto callbacks = std::move(handle->PendingOpenCallbacks);
    handle->PendingOpenCallbacks.clear();
    handle->Status = UIFromStatus::Open;
    AppendToStack(handle, false);
    for (auto& cb : callbacks)
        if (cb) cb(form);
    form->OnOpen(parameter);
}

bool UIComponent::LoadFailed(std::type_index type) const {
    const HandlePtr handle = Find(type);
    return handle && handle->LoadFailed;
}

// Null unless the form is open or about to be. The pointer leads into the handle, so a later Open
// can change what it shows and a release ends it.
const std::any* UIComponent::OpenParameter(std::type_index type) const {
    const HandlePtr handle = Find(type);
    if (!handle || !(handle->PendingOpen || handle->Status == UIFromStatus::Open)) return nullptr;
    return &handle->UserData;
}

void UIComponent::Open(const UIFormType& type, OpenMode mode, const std::any& parameter,
                       FormCallback onOpen) {
    HandlePtr handle = Find(type.type);
    if (!handle) {
        if (!CanLoad(type)) return;
        handle = CreateHandle(RootObject(), type, parameter);
        handle->OpenMode = mode;
        handle->UserData = parameter;
        handle->PendingOpen = true;
        handle->PendingOpenCallbacks.push_back(std::move(onOpen));
        return;
    }
    if (handle->IsLoading) {
        // The open waits for the load; the latest request decides the mode and the parameter.
        handle->OpenMode = mode;
        handle->UserData = parameter;
        // A Close during the load left the status at Close; this open takes that back.
        if (!handle->PendingOpen) handle->Status = UIFromStatus::None;
        handle->PendingOpen = true;
        handle->PendingOpenCallbacks.push_back(std::move(onOpen));
        return;
    }
    auto form = handle->UIFormBase;
    switch (handle->Status) {
        case UIFromStatus::None:
        case UIFromStatus::Loading:
            return;
        case UIFromStatus::Open:
            engine::Log::Warning("界面已经被打开");
            // The caller still gets the form, but its mode and parameter are ignored and no form
            // method is called.
            if (onOpen) onOpen(form.get());
            return;
        case UIFromStatus::Close: {
            OpenMode previous = handle->OpenMode;
            handle->OpenMode = mode;
            handle->UserData = parameter;
            bool passive = false;
            // The form may be one that TopSwitch opens have replaced. After A, B over A and C over
            // B, the list is A, B and the stack holds C. Opening A drops A and all after it from
            // the list and closes C, so the stack holds only A.
            auto it = std::find(m_SwitchedUIForm.begin(), m_SwitchedUIForm.end(), handle);
            if (it != m_SwitchedUIForm.end()) {
                m_SwitchedUIForm.erase(it, m_SwitchedUIForm.end());
                if (!m_UIFormsOpenPool.empty()) {
                    HandlePtr top = m_UIFormsOpenPool.back();
                    // Without this, closing a TopSwitch top would bring back the form it had
                    // replaced.
                    top->SwitchHandleUIForm.reset();
                    CloseHandle(top, {}, {}, false, false);
                }
                // The old mode stays with the old back link: opening B in that example keeps it
                // TopSwitch over A, so closing B still brings A back.
                handle->OpenMode = previous;
                passive = true;
            }
            handle->Status = UIFromStatus::Open;
            AppendToStack(handle, passive);
            // Status and stack are settled before the callback and OnReopen, so either may open or
            // close forms.
            if (onOpen) onOpen(form.get());
            form->OnReopen(parameter);
            return;
        }
    }
    BadStatus("Open", handle->Status);
}

void UIComponent::Load(const UIFormType& type, const std::any& parameter, FormCallback onLoad) {
    HandlePtr handle = Find(type.type);
    if (!handle) {
        if (!CanLoad(type)) return;
        handle = CreateHandle(StandByObject(), type, parameter);
        if (onLoad) handle->Complete.push_back(std::move(onLoad));
        return;
    }
    if (handle->IsLoading) {
        // One handle per class: a second request waits for the first load.
        if (onLoad) handle->Complete.push_back(std::move(onLoad));
        return;
    }
    if ((handle->Status == UIFromStatus::Open || handle->Status == UIFromStatus::Close) && onLoad)
        onLoad(handle->UIFormBase.get());
}

void UIComponent::Close(std::type_index type, const std::any& parameter,
                        const std::function<void()>& onClosed, bool ignoreOpenMode, bool ignoreLock) {
    HandlePtr handle = Find(type);
    if (!handle) return;
    CloseHandle(handle, parameter, onClosed, ignoreOpenMode, ignoreLock);
}

void UIComponent::Close(UIFormBase* form, const std::any& parameter, const std::function<void()>& onClosed,
                        bool ignoreOpenMode, bool ignoreLock) {
    if (!form) return;
    Close(std::type_index(typeid(*form)), parameter, onClosed, ignoreOpenMode, ignoreLock);
}

void UIComponent::CloseHandle(const HandlePtr& handle, const std::any& parameter,
                              const std::function<void()>& onClosed, bool ignoreOpenMode, bool ignoreLock) {
    HandlePtr keep = handle;
    if (handle->IsLoading) {
        // Closed before it could open: it stays closed when the load completes.
        handle->Status = UIFromStatus::Close;
        handle->PendingOpen = false;
        handle->PendingOpenCallbacks.clear();
    } else {
        switch (handle->Status) {
            case UIFromStatus::None:
            case UIFromStatus::Loading:
                handle->Status = UIFromStatus::Close;
                break;
            case UIFromStatus::Close:
                break;
            case UIFromStatus::Open: {
                auto form = handle->UIFormBase;
                // Closing stops the recursion when OnClose closes the same form again.
                if ((form->Lock() && !ignoreLock) || handle->Closing) break;
                handle->Closing = true;
                // Clears the flag even when OnClose or a returning form throws; otherwise later
                // closes of this form would be ignored.
                struct Done {
                    HandleUIForm& h;
                    ~Done() { h.Closing = false; }
                } done{*handle};
                form->OnClose(parameter, {});
                TakeOffStack(handle, ignoreOpenMode);
                handle->Status = UIFromStatus::Close;
                break;
            }
            default:
                BadStatus("Close", handle->Status);
        }
    }
    // Runs for each outcome that does not throw, also when the form was closed already or its lock
    // held it open.
    if (onClosed) onClosed();
}

// Removes the form, then, for a TopSwitch form, brings back the one it replaced: with B over A,
// closing B parks B and reopens A with A's own last parameter. ignoreOpenMode leaves out the
// return, which AppendToStack needs while one form replaces another.
void UIComponent::TakeOffStack(const HandlePtr& handle, bool ignoreOpenMode) {
    auto it = std::find(m_UIFormsOpenPool.begin(), m_UIFormsOpenPool.end(), handle);
    if (it != m_UIFormsOpenPool.end()) m_UIFormsOpenPool.erase(it);
    MoveUnder(handle->UIFormBase.get(), StandByObject());
    PlaceMask();
    if (ignoreOpenMode || handle->OpenMode != OpenMode::TopSwitch) return;
    HandlePtr back = handle->SwitchHandleUIForm.lock();
    if (!back) return;
    handle->SwitchHandleUIForm.reset();
    // Both leave the list: the one that closes and the one that comes back.
    std::erase_if(m_SwitchedUIForm, [&](const HandlePtr& h) { return h == handle || h == back; });
    if (Find(back->Type->type) != back || !back->UIFormBase || back->Status == UIFromStatus::Open) return;
    back->Status = UIFromStatus::Open;
    // Passive, so the returning form's own mode does not close or replace anything a second time.
    AppendToStack(back, true);
    back->UIFormBase->OnReopen(back->UserData);
}

// Applies the open mode, pushes the handle on top, then places the mask and renumbers. The mode
// must run first: it works on the forms below, before the new one is among them.
void UIComponent::AppendToStack(const HandlePtr& handle, bool passive) {
    if (!passive) {
        switch (handle->OpenMode) {
            case OpenMode::TopSwitch:
                if (!m_UIFormsOpenPool.empty()) {
                    HandlePtr top = m_UIFormsOpenPool.back();
                    handle->SwitchHandleUIForm = top;
                    m_SwitchedUIForm.push_back(top);
                    CloseHandle(top, {}, {}, true, false);
                }
                break;
            case OpenMode::CloseOther:
                // From the top down by index, with the size read again, because each close runs
                // form code and PlaceMask, which can change the stack.
                for (int i = static_cast<int>(m_UIFormsOpenPool.size()) - 1; i >= 0; --i) {
                    if (i >= static_cast<int>(m_UIFormsOpenPool.size())) break;
                    HandlePtr h = m_UIFormsOpenPool[static_cast<std::size_t>(i)];
                    if (h->UIFormBase && !h->UIFormBase->Lock()) CloseHandle(h, {}, {}, false, false);
                }
                break;
            case OpenMode::Cover:
                break;
        }
    }
    m_UIFormsOpenPool.push_back(handle);
    MoveUnder(handle->UIFormBase.get(), RootObject());
    PlaceMask();
    // Renumbered after the mask is in, so it takes a number too: A, mask, B get 0, 1, 2.
    for (std::size_t i = 0; i < m_UIFormsOpenPool.size(); ++i)
        if (auto& form = m_UIFormsOpenPool[i]->UIFormBase) form->SortOrderChange(static_cast<int>(i));
}

// Takes the mask out, finds the topmost form that wants it and inserts it at that index, which
// pushes the form up by one. From A, mask, B, C, where only C asks, the steps give A, B, C, then
// index 2, then A, B, mask, C.
void UIComponent::PlaceMask() {
    // The one mask sits directly below the topmost open form that asks for it, and is out of the stack
    // otherwise.
    HandlePtr mask = m_MaskUIFormData;
    if (!mask || !mask->UIFormBase) return;
    auto& stack = m_UIFormsOpenPool;
    auto at = std::find(stack.begin(), stack.end(), mask);
    bool wasIn = at != stack.end();
    if (wasIn) stack.erase(at);
    int wanted = -1;
    for (int i = static_cast<int>(stack.size()) - 1; i >= 0; --i)
        if (stack[static_cast<std::size_t>(i)]->UIFormBase &&
            stack[static_cast<std::size_t>(i)]->UIFormBase->NeedMask()) {
            wanted = i;
            break;
        }
    // The mask bypasses Open and CloseHandle: its status stays Close while it is in the stack, and
    // only entering or leaving calls its OnReopen or OnClose.
    if (wanted < 0) {
        if (wasIn) {
            mask->UIFormBase->OnClose({}, {});
            MoveUnder(mask->UIFormBase.get(), StandByObject());
        }
        return;
    }
    stack.insert(stack.begin() + wanted, mask);
    MoveUnder(mask->UIFormBase.get(), RootObject());
    if (!wasIn) mask->UIFormBase->OnReopen({});
}

// Closes in reverse pool order. Types are copied and looked up anew, because closing runs form
// code that may release others. A form still loading counts as locked, and its pending open is
// cancelled only with ignoreLock.
void UIComponent::CloseAll(bool ignoreLock) {
    std::vector<std::type_index> snapshot;
    for (auto& [t, h] : m_UIFormsPool) snapshot.push_back(t);
    try {
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            HandlePtr h = Find(*it);
            if (!h) continue;
            bool unlocked = !h->IsLoading && h->UIFormBase && !h->UIFormBase->Lock();
            if (!ignoreLock && !unlocked) continue;
            CloseHandle(h, {}, {}, true, ignoreLock);
            h->SwitchHandleUIForm.reset();
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UIComponent.CloseAll: ") + e.what());
        throw;
    }
}

void UIComponent::Release(std::type_index type, const std::any&) {
    HandlePtr handle = Find(type);
    if (!handle) return;
    ReleaseHandle(handle);
}

void UIComponent::Release(UIFormBase* form, const std::any& parameter) {
    if (!form) return;
    Release(std::type_index(typeid(*form)), parameter);
}

// Ends a form for good. A handle that is still loading or has failed just gives back its load, and
// a completion that comes later finds it gone from the pool.
void UIComponent::ReleaseHandle(const HandlePtr& handle) {
    HandlePtr keep = handle;
    if (!handle->IsLoading && handle->UIFormBase) {
        switch (handle->Status) {
            case UIFromStatus::Open:
            case UIFromStatus::Close: {
                // Taken out of the stack and the switch links before any release code runs; Forget
                // does not call OnClose.
                Forget(handle);
                auto form = handle->UIFormBase;
                form->Release();
                form->OnDispose();
                // Last, so Release and OnDispose still have the instance.
                if (handle->AsyncOperationHandle.IsValid()) handle->AsyncOperationHandle.Release();
                break;
            }
            case UIFromStatus::None:
            case UIFromStatus::Loading:
                break;
            default:
                BadStatus("Release", handle->Status);
        }
    } else if (handle->AsyncOperationHandle.IsValid()) {
        // Still loading: whatever the load builds goes with the handle.
        handle->AsyncOperationHandle.Release();
    }
    std::erase_if(m_UIFormsPool, [&](const auto& entry) { return entry.second == handle; });
    if (m_MaskUIFormData == handle) m_MaskUIFormData.reset();
}

void UIComponent::Forget(const HandlePtr& handle) {
    // A released form must not be drawn, stepped or brought back.
    auto it = std::find(m_UIFormsOpenPool.begin(), m_UIFormsOpenPool.end(), handle);
    if (it != m_UIFormsOpenPool.end()) {
        m_UIFormsOpenPool.erase(it);
        PlaceMask();
    }
    std::erase(m_SwitchedUIForm, handle);
    // With B over A, releasing A clears B's link, so closing B later looks for nothing.
    for (auto& [t, h] : m_UIFormsPool)
        if (h->SwitchHandleUIForm.lock() == handle) h->SwitchHandleUIForm.reset();
}

void UIComponent::ReleaseAll(bool ignoreLock) {
    std::vector<std::type_index> snapshot;
    for (auto& [t, h] : m_UIFormsPool) snapshot.push_back(t);
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        HandlePtr h = Find(*it);
        // The mask is loaded only once, in the constructor, so it survives even with ignoreLock.
        if (!h || h == m_MaskUIFormData) continue;
        bool unlocked = !h->IsLoading && h->UIFormBase && !h->UIFormBase->Lock();
        if (!ignoreLock && !unlocked) continue;
        ReleaseHandle(h);
        std::erase(m_SwitchedUIForm, h);
    }
}

// Margins count inwards, so the upper right offsets are negated: top 10, bottom 20, left 5, right
// 15 give min (5, 20) and max (-15, -10). Both parents get the same margins.
void UIComponent::SetRectMargin(float top, float bottom, float left, float right) {
    for (engine::GameObject* go : {RootObject(), StandByObject()}) {
        engine::RectTransform* rt = go ? engine::RectTransform::Of(go) : nullptr;
        if (!rt) continue;
        rt->SetOffsetMin({left, bottom});
        rt->SetOffsetMax({-right, -top});
    }
}

void UIComponent::RegisterUIMessageReceiver(const std::string& key, const MessageReceiver& receiver) {
    m_MessageReceivers[key].push_back(receiver);
}

void UIComponent::RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver) {
    auto it = m_MessageReceivers.find(key);
    if (it == m_MessageReceivers.end()) return;
    auto& list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r)
        if (*r == receiver) {
            // A reverse iterator's base is one past its element, so stepping on once first gives
            // the element itself: with three entries and a match on the last, index 2.
            list.erase(std::next(r).base());
            return;
        }
}

void UIComponent::SendUIMessage(const std::string& key, const std::any& parameter) {
    auto it = m_MessageReceivers.find(key);
    if (it == m_MessageReceivers.end() || it->second.empty()) return;
    auto receivers = it->second;  // as registered when the send began
    for (auto& r : receivers) {
        // A wrong sender would otherwise go unseen: the typed handler drops what it cannot take.
        if (const std::type_info* takes = r.ParameterType();
            takes && parameter.has_value() && parameter.type() != *takes)
            engine::Log::Warning("UI message " + key + ": its receiver takes " + engine::Demangle(*takes) +
                                 ", not " + engine::Demangle(parameter.type()) + "; not delivered");
        r(parameter);
    }
}

int UIComponent::MessageReceiverCount(const std::string& key) const {
    auto it = m_MessageReceivers.find(key);
    return it == m_MessageReceivers.end() ? 0 : static_cast<int>(it->second.size());
}

// Steps the stack from top to bottom. OnUpdate may close forms, so the size is checked for each
// index and the form is held by a local copy while it runs.
void UIComponent::Update() {
    for (int i = static_cast<int>(m_UIFormsOpenPool.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(m_UIFormsOpenPool.size())) break;
        HandlePtr h = m_UIFormsOpenPool[static_cast<std::size_t>(i)];
        if (auto form = h->UIFormBase) form->OnUpdate();
    }
}

void UIComponent::RegisterType() {
    // Gives the registry two ways to create the component: without a config, when it can load no
    // forms but still passes messages, and with one, which must be a UIConfig or the factory
    // throws.
    HotFixTypes::Register({"Corvane.Framework.Runtime.HotFix.UI.UIComponent",
                           "Corvane.Framework.Runtime.HotFix.CorvaneFrameworkHotFixComponent",
                           "Corvane.Framework.Runtime.UI.UIConfig",
                           [] { return CorvaneFrameworkHotFixComponent::Create<UIComponent>(); },
                           [](ComponentConfig& config) -> std::shared_ptr<CorvaneFrameworkHotFixComponent> {
                               auto* ui = dynamic_cast<::Corvane::Framework::Runtime::UI::UIConfig*>(&config);
                               if (!ui) throw std::runtime_error("UIComponent needs a UIConfig");
                               return CorvaneFrameworkHotFixComponent::Create<UIComponent>(*ui);
                           },
                           nullptr});
}

}  // namespace Corvane::Framework::Runtime::HotFix::UI
