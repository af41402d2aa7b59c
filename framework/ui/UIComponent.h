#pragma once
// The game layer's manager of forms and carrier of UI messages. It keeps one
// pooled instance per form class, loads it from its template on first use,
// stacks the open forms and sorts their canvases by stack index x 100 (unless
// a form pins its own order), parks closed and preloaded forms under the
// stand-by root, and destroys a form only when it is released. UI messages
// are string-keyed calls ("TipPanelShowTip": class name + handler name) that
// reach every receiver registered under the key, in registration order.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/OpenMode.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UIFromStatus.h"

namespace engine {
class GameObject;
}
namespace Corvane::Framework::Runtime::UI {
class UIConfig;
}

namespace Corvane::Framework::Runtime::HotFix::UI {

struct HandleUIForm;
class UIFormBase;

class UIComponent : public CorvaneFrameworkHotFixComponent {
public:
    using FormCallback = std::function<void(UIFormBase*)>;
    // Puts the class on the game layer's type list.
    static void RegisterType();

    // Starts loading the mask form under the stand-by root.
    explicit UIComponent(::Corvane::Framework::Runtime::UI::UIConfig& config);
    // Without a configuration (none in the scene) it carries UI messages but loads no form; logged.
    UIComponent();
    ~UIComponent() override;

    void Open(const UIFormType& type, OpenMode mode = OpenMode::Cover, const std::any& parameter = {},
              FormCallback onOpen = {});
    template <typename T>
    void Open(OpenMode mode = OpenMode::Cover, const std::any& parameter = {},
              std::function<void(T*)> onOpen = {}) {
        Open(UIFormType::Of<T>(), mode, parameter, Cast<T>(std::move(onOpen)));
    }
    // Makes the form exist (initialised, under the stand-by root) without opening it.
    void Load(const UIFormType& type, const std::any& parameter = {}, FormCallback onLoad = {});
    template <typename T>
    void Load(const std::any& parameter = {}, std::function<void(T*)> onLoad = {}) {
        Load(UIFormType::Of<T>(), parameter, Cast<T>(std::move(onLoad)));
    }

    // The first open form, from the bottom, of exactly class T.
    template <typename T>
    T* Get() const {
        return static_cast<T*>(GetOpen(std::type_index(typeid(T))));
    }
    template <typename T>
    bool Has() const {
        return GetOpen(std::type_index(typeid(T))) != nullptr;
    }
    // The parameter of the form's open while that open waits for its load or the form is open; null when
    // no open of the class stands (tests read what a caller asked for without the form's template).
    const std::any* OpenParameter(std::type_index type) const;
    template <typename T>
    const std::any* OpenParameter() const {
        return OpenParameter(std::type_index(typeid(T)));
    }
    // The class's template failed to load or its form to initialise: its opens wait for good, so a caller
    // waiting on one goes on without it.
    bool LoadFailed(std::type_index type) const;
    template <typename T>
    bool LoadFailed() const {
        return LoadFailed(std::type_index(typeid(T)));
    }
    std::vector<UIFormBase*> GetAll() const;
    int GetOpeningFormCount() const { return static_cast<int>(m_UIFormsOpenPool.size()); }

    void Close(std::type_index type, const std::any& parameter = {},
               const std::function<void()>& onClosed = {}, bool ignoreOpenMode = false,
               bool ignoreLock = false);
    void Close(UIFormBase* form, const std::any& parameter = {}, const std::function<void()>& onClosed = {},
               bool ignoreOpenMode = false, bool ignoreLock = false);
    template <typename T>
    void Close(const std::any& parameter = {}, const std::function<void()>& onClosed = {},
               bool ignoreOpenMode = false, bool ignoreLock = false) {
        Close(std::type_index(typeid(T)), parameter, onClosed, ignoreOpenMode, ignoreLock);
    }
    void CloseAll(bool ignoreLock);

    // Destroys the form and forgets it; an open form leaves the stack first.
    void Release(std::type_index type, const std::any& parameter = {});
    void Release(UIFormBase* form, const std::any& parameter = {});
    template <typename T>
    void Release(const std::any& parameter = {}) {
        Release(std::type_index(typeid(T)), parameter);
    }
    // Every pooled form but the mask.
    void ReleaseAll(bool ignoreLock);

    void SetRectMargin(float top, float bottom, float left, float right);

    void RegisterUIMessageReceiver(const std::string& key, const MessageReceiver& receiver);
    void RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver);
    // Calls the receivers registered when the send began; a receiver's failure ends the send and reaches the
    // caller.
    void SendUIMessage(const std::string& key, const std::any& parameter);

    // Steps the open forms, top first.
    void Update() override;

    // The pooled record of a form class, if any (tests and tools).
    const HandleUIForm* FindHandle(std::type_index type) const;
    int PoolCount() const { return static_cast<int>(m_UIFormsPool.size()); }
    int MessageReceiverCount(const std::string& key) const;

private:
    using HandlePtr = std::shared_ptr<HandleUIForm>;

    template <typename T, typename F>
    static FormCallback Cast(F callback) {
        if (!callback) return {};
        return [callback = std::move(callback)](UIFormBase* form) { callback(static_cast<T*>(form)); };
    }

    HandlePtr Find(std::type_index type) const;
    UIFormBase* GetOpen(std::type_index type) const;
    bool CanLoad(const UIFormType& type) const;
    HandlePtr CreateHandle(engine::GameObject* parent, const UIFormType& type, const std::any& parameter);
    // Binds the handle and runs what waits for it; false when the form failed to initialise.
    bool OnComplete(const HandlePtr& handle, const std::shared_ptr<UIFormBase>& form,
                    const std::any& userData);
    void FinishPendingOpen(const HandlePtr& handle, UIFormBase* form);
    void CloseHandle(const HandlePtr& handle, const std::any& parameter,
                     const std::function<void()>& onClosed, bool ignoreOpenMode, bool ignoreLock);
    void TakeOffStack(const HandlePtr& handle, bool ignoreOpenMode);
    void AppendToStack(const HandlePtr& handle, bool passive);
    void PlaceMask();
    void ReleaseHandle(const HandlePtr& handle);
    void Forget(const HandlePtr& handle);
    engine::GameObject* RootObject() const;
    engine::GameObject* StandByObject() const;

    std::vector<std::pair<std::type_index, HandlePtr>> m_UIFormsPool;  // in creation order
    std::vector<HandlePtr> m_UIFormsOpenPool;
    HandlePtr m_MaskUIFormData;
    engine::AsyncOperationHandle<engine::GameObject*> m_MaskLoad;  // until the mask's handle holds it
    engine::Ref<::Corvane::Framework::Runtime::UI::UIConfig> m_UiConfig;
    std::map<std::string, std::vector<MessageReceiver>> m_MessageReceivers;
    std::vector<HandlePtr> m_SwitchedUIForm;
    // Completions of loads still under way check it, as the component may be gone by then.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI
