#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (parent && parent->IsDestroyed()) {
        Log::Error("GameObject::Create: parent of " + name + " is destroyed");
        parent = nullptr;
    }
    if (!parent) return CreateInScene(std::move(name), SceneManager::GetActiveScene());
    std::shared_ptr<GameObject> go(new GameObject(std::move(name)));
    go->parent_ = parent;
    go->scene_ = parent->scene_;
    parent->children_.push_back(go);
    go->activeCache_ = go->activeInHierarchy();
    go->AddComponent<Transform>();
    return go.get();
}

GameObject* GameObject::CreateInScene(std::string name, Scene* scene) {
    if (!scene) scene = SceneManager::GetActiveScene();
    std::shared_ptr<GameObject> go(new GameObject(std::move(name)));
    go->scene_ = scene;
    scene->roots_.push_back(go);
    go->activeCache_ = go->activeInHierarchy();
    go->AddComponent<Transform>();
    return go.get();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_ || g->destroyed_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    SetActiveInternal();
}

void GameObject::SetActiveInternal() {
    bool now = activeInHierarchy();
    if (now == activeCache_) return;
    activeCache_ = now;
    auto comps = components_;  // components may add or remove others from their callbacks
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        if (now)
            World::Instance().ActivateComponent(c.get());
        else
            World::Instance().DeactivateComponent(c.get());
    }
    auto kids = children_;
    for (auto& k : kids)
        if (!k->destroyed_ && k->parent_ == this) k->SetActiveInternal();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    auto self = list[cur];
    list.erase(list.begin() + cur);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
}

void GameObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(static_cast<int>(list.size()));
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, int siblingIndex) {
    if (destroyed_) return;
    if (newParent == parent_ && siblingIndex < 0) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: " + GetPath() + " cannot become a child of its own descendant");
        return;
    }
    if (newParent && newParent->destroyed_) {
        Log::Error("SetParent: new parent of " + GetPath() + " is destroyed");
        return;
    }
    auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(oldList.begin(), oldList.end(), [this](auto& p) { return p.get() == this; });
    if (it == oldList.end()) return;
    auto self = *it;
    oldList.erase(it);
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    auto& newList = newParent ? newParent->children_ : targetScene->roots_;
    if (siblingIndex < 0 || siblingIndex > static_cast<int>(newList.size()))
        newList.push_back(self);
    else
        newList.insert(newList.begin() + siblingIndex, self);
    parent_ = newParent;
    if (targetScene != scene_) SetSceneRecursive(targetScene);
    SetActiveInternal();
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::GetPath() const {
    std::string path = name_;
    for (const GameObject* g = parent_; g; g = g->parent_) path = g->name_ + "/" + path;
    return path;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    if (auto t = std::dynamic_pointer_cast<Transform>(component)) {
        if (transform_) {
            Log::Error("AddComponent: " + GetPath() + " already has a transform");
            return;
        }
        transform_ = t.get();
    }
    components_.push_back(std::move(component));
    if (activeInHierarchy()) World::Instance().ActivateComponent(c);
}

Component* GameObject::AddComponentShared(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::ReplaceTransform(std::shared_ptr<Transform> t) {
    if (transform_) {
        t->SetLocalPosition(transform_->localPosition());
        t->SetLocalEulerZ(transform_->localEulerZ());
        t->SetLocalScale(transform_->localScale());
        auto it = std::find_if(components_.begin(), components_.end(),
                               [this](auto& c) { return c.get() == transform_; });
        t->owner_ = this;
        if (it != components_.end()) *it = t;  // keep the transform first in the list
        transform_ = t.get();
        if (activeInHierarchy()) World::Instance().ActivateComponent(t.get());
    } else {
        Attach(std::move(t));
    }
}

int GameObject::AddDestroyListener(std::function<void()> listener) {
    int id = nextListener_++;
    destroyListeners_.emplace_back(id, std::move(listener));
    return id;
}

void GameObject::RemoveDestroyListener(int id) {
    std::erase_if(destroyListeners_, [id](auto& p) { return p.first == id; });
}

void GameObject::Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // Iterative so that deep trees cannot exhaust the stack; a snapshot per level keeps the walk safe.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (g->destroyed_) continue;
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (!visit(*g)) return;
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
}

void GameObject::MarkDestroyed() {
    destroyed_ = true;
    for (auto& c : components_) c->destroyed_ = true;
    for (auto& k : children_) k->MarkDestroyed();
}

void GameObject::Destroy(GameObject* go) {
    if (!go || go->destroyed_) return;
    auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
    std::shared_ptr<GameObject> self = it != list.end() ? *it : go->shared_from_this();
    // Components see OnDisable while still in place; the rest happens at the safe point.
    World::Instance().QueueDestroy(self);
    go->MarkDestroyed();
    if (it != list.end())
        list.erase(std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; }));
}

void GameObject::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    if (c->gameObject() && c == c->gameObject()->transform()) {
        Log::Error("Destroy: a transform cannot be destroyed apart from its object");
        return;
    }
    World::Instance().QueueDestroy(c->shared_from_this());
    c->destroyed_ = true;
}

void GameObject::DestroyImmediate(GameObject* go) {
    if (!go) return;
    Destroy(go);
    World::Instance().FlushDestroyed();
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go || go->destroyed_) return;
    GameObject* root = go;
    while (root->parent_) root = root->parent_;
    if (root != go)
        Log::Warning("DontDestroyOnLoad only works for root objects: moving the root of " + go->GetPath());
    Scene* survivors = SceneManager::DontDestroyOnLoadScene();
    if (root->scene_ == survivors) return;
    auto& list = root->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [root](auto& p) { return p.get() == root; });
    if (it == list.end()) return;
    auto self = *it;
    list.erase(it);
    survivors->roots_.push_back(self);
    root->SetSceneRecursive(survivors);
}

void GameObject::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    auto scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::DontDestroyOnLoadScene());
    for (Scene* s : scenes) {
        auto roots = s->roots_;
        for (auto& r : roots) {
            bool keepGoing = true;
            r->Walk(includeInactive, [&](const GameObject& g) {
                keepGoing = visit(const_cast<GameObject&>(g));
                return keepGoing;
            });
            if (!keepGoing) return;
        }
    }
}

GameObject* GameObject::FindByName(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        // A path: the first part names a root object.
        auto slash = name.find('/');
        std::string_view rootName = name.substr(0, slash);
        GameObject* result = nullptr;
        ForEachObject(false, [&](GameObject& g) {
            if (!g.parent_ && g.name_ == rootName) {
                result = g.Find(name.substr(slash + 1));
                if (result && !result->activeInHierarchy()) result = nullptr;
            }
            return result == nullptr;
        });
        return result;
    }
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& g) {
        if (g.name_ == name) found = &g;
        return found == nullptr;
    });
    return found;
}

}  // namespace engine
