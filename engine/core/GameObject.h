#pragma once
// A named node of a scene: active flag, ordered children, components.
// Destroy marks the object gone at once (Ref reads empty, lookups skip it) and
// releases it at the frame's safe point.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // A new object under `parent`, or at the root of the active scene when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A new object at the root of the given scene.
    static GameObject* CreateInScene(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    // Keeps the object's local values; sibling index -1 appends.
    void SetParent(GameObject* newParent, int siblingIndex = -1);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    std::vector<GameObject*> Children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct child by name, or a descendant by slash path ("Panel/List/Item"); skips destroyed objects.
    GameObject* Find(std::string_view path) const;
    // Path from the scene root, for log lines.
    std::string GetPath() const;
    bool IsChildOf(const GameObject* ancestor) const;

    Scene* scene() const { return scene_; }
    bool IsDestroyed() const { return destroyed_; }
    std::shared_ptr<GameObject> SharedFromThisBase() { return shared_from_this(); }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponentShared(std::shared_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject& go) {
            for (auto* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& AllComponents() const { return components_; }

    // Replaces the plain transform by a subclass (a RectTransform) keeping its local values.
    void ReplaceTransform(std::shared_ptr<Transform> transform);

    // Called once when the object is destroyed; returns an id for RemoveDestroyListener.
    int AddDestroyListener(std::function<void()> listener);
    void RemoveDestroyListener(int id);

    // Depth-first walk over this object and its descendants; the visitor returns false to stop.
    // With includeInactive false, inactive subtrees are skipped.
    void Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    static void Destroy(GameObject* go);
    static void Destroy(Component* c);
    static void DestroyImmediate(GameObject* go);
    static void DontDestroyOnLoad(GameObject* go);
    // First active object with this name at any scene root or below (Unity-style Find by name).
    static GameObject* FindByName(std::string_view name);

    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachObject(includeInactive, [&](GameObject& go) {
            found = go.GetComponent<T>();
            if (found && !includeInactive && !found->isActiveAndEnabled()) found = nullptr;
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachObject(includeInactive, [&](GameObject& go) {
            for (auto* t : go.GetComponents<T>())
                if (includeInactive || t->isActiveAndEnabled()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Visits every live object of every loaded scene, roots in order, depth first.
    static void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);

private:
    friend class World;
    friend class Scene;
    explicit GameObject(std::string name);
    void Attach(std::shared_ptr<Component> component);
    void SetActiveInternal();  // propagate hierarchy activity changes
    void MarkDestroyed();
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool activeCache_ = false;  // activeInHierarchy as last applied to components
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::pair<int, std::function<void()>>> destroyListeners_;
    int nextListener_ = 1;
};

}  // namespace engine
