#pragma once
// Common base of forms and of their sub-groups: a plain object bound to one
// engine object. It binds its fields to children of that object (each class
// lists its bindings once in InstallField), keeps its sub-groups, and records
// what must be undone when it is released: UI-message registrations, content
// handles and disposables.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ui/IDisposable.h"
#include "framework/ui/MessageReceiver.h"

namespace engine {
class Transform;
template <typename T>
class AsyncOperationHandle;
}  // namespace engine

namespace Corvane::Framework::Runtime::HotFix::UI {

class UIGroupBase;

class UIBase : public std::enable_shared_from_this<UIBase> {
public:
    UIBase() = default;
    virtual ~UIBase();
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    // Both null once the object has been destroyed.
    engine::GameObject* EngineObject() const { return m_EngineObject.Get(); }
    engine::Transform* Transform() const;

    // Stores the object, then binds the fields (InstallField); a missing child or component throws
    // UIFieldBindingError naming the class, the path and the component type.
    void BindEngineObject(engine::GameObject* engineObject);

    virtual void InstallField() {}
    // The bases walk the groups bound with BindGroup, in binding order.
    virtual void InitSubUIGroup(const std::any& userData);
    virtual void UpdateSubUIGroup();
    virtual void OpenSubUIGroup(const std::any& userData);
    virtual void OnInit(const std::any& userData);
    virtual void OnUpdate() {}
    virtual void DisposeSubUIGroup();
    virtual void OnRelease() {}

    // Registers with the UI component and records the registration for release; after the base OnInit.
    void RegisterUIMessageReceiver(const std::string& key, const MessageReceiver& receiver);
    void RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver);
    void SendUIMessage(const std::string& key, const std::any& parameter);

    template <typename T>
    void AddDependency(engine::AsyncOperationHandle<T> handle) {
        m_Handles.push_back([handle]() mutable {
            if (handle.IsValid()) handle.Release();
        });
    }
    void AddDependency(std::shared_ptr<IDisposable> disposable);
    void ReleaseAllHandle();
    void RemoveAllUIMessageReceiver();
    // Groups, message registrations, handles, disposables, then OnRelease.
    void Release();

    const std::vector<std::shared_ptr<UIGroupBase>>& SubGroups() const { return m_SubGroups; }
    // Keys and receivers recorded since OnInit; null before it.
    const std::map<std::string, std::vector<MessageReceiver>>* RegisteredUIMessageReceivers() const {
        return m_RegisteredUIMessageReceivers.get();
    }

protected:
    // m_<Child><Component> = the component of type C on the child at `path` ("" is the object itself).
    template <typename C>
    void Bind(C*& field, std::string_view path) {
        engine::GameObject* child = FindBindingChild(path, typeid(C));
        field = child->GetComponent<C>();
        if (!field) BindingFailed(path, typeid(C), false);
    }
    template <typename C>
    void Bind(engine::Ref<C>& field, std::string_view path) {
        C* component = nullptr;
        Bind(component, path);
        field = engine::Ref<C>(component);
    }
    // m_<Child> = the child object at `path` itself.
    void BindObject(engine::GameObject*& field, std::string_view path);
    // The same for a game widget that templates do not name (they hold engine components only): the
    // child must exist; the widget is added to it unless it is there already.
    template <typename C>
    void BindWidget(C*& field, std::string_view path) {
        engine::GameObject* child = FindBindingChild(path, typeid(C));
        field = child->GetComponent<C>();
        if (!field) field = child->AddComponent<C>();
    }
    // m_<Child>UIGroup = a new G bound to the child at `path`, owned by this object.
    template <typename G>
    void BindGroup(std::shared_ptr<G>& field, std::string_view path) {
        engine::GameObject* child = FindBindingChild(path, typeid(G));
        auto group = std::make_shared<G>();
        AdoptGroup(group, child, path);
        field = std::move(group);
    }

private:
    engine::GameObject* FindBindingChild(std::string_view path, const std::type_info& type) const;
    [[noreturn]] void BindingFailed(std::string_view path, const std::type_info& type,
                                    bool childMissing) const;
    void AdoptGroup(const std::shared_ptr<UIGroupBase>& group, engine::GameObject* child,
                    std::string_view path);

    engine::Ref<engine::GameObject> m_EngineObject;
    std::vector<std::function<void()>> m_Handles;
    std::vector<std::shared_ptr<IDisposable>> m_Disposables;
    std::unique_ptr<std::map<std::string, std::vector<MessageReceiver>>> m_RegisteredUIMessageReceivers;
    std::vector<std::shared_ptr<UIGroupBase>> m_SubGroups;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI
