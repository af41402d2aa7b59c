/*
 * Keeps the table of scene builders and carries out loading, unloading and lookup on the scene
 * list owned by World. A load finds the builder by name, makes an empty Scene, makes it active
 * while the builder fills it, then tells the listeners. An unload marks the root objects
 * destroyed, parks the Scene in World's retired list and asks World to flush. The survivors' scene
 * is held apart from that list, so lookups and unloads here do not reach it.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::map<std::string, SceneManager::Builder>& Builders() {
    // A function-local static is built on first use, so scenes can be registered from static
    // initialisers in other source files.
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}

std::vector<std::pair<int, std::function<void(Scene&, LoadSceneMode)>>>& LoadedListeners() {
    static std::vector<std::pair<int, std::function<void(Scene&, LoadSceneMode)>>> listeners;
    return listeners;
}

int gNextListener = 1;

}  // namespace

// Leaves out roots already marked destroyed, so the result can be shorter than rootCount().
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return Builders().count(name) > 0;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    World& w = World::Instance();
    if (mode == LoadSceneMode::Single) {
        // The list is emptied before anything is destroyed, so the scene lookups no longer find
        // the old scenes during teardown.
        auto old = std::move(w.scenes_);
        w.scenes_.clear();
        for (auto& s : old) {
            s->loaded_ = false;
            // Walks a copy, so roots_ may change while the objects are being destroyed.
            auto roots = s->roots_;
            for (auto& r : roots) GameObject::Destroy(r.get());
        }
        // Retired scenes must outlive their objects' teardown. If a component walk is in progress,
        // the flush returns at once and they stay here until a later one.
        for (auto& s : old) w.retired_.push_back(std::move(s));
        w.FlushDestroyed();
        w.activeScene_ = nullptr;
    }
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->loaded_ = true;
    Scene* raw = scene.get();
    w.scenes_.push_back(std::move(scene));
    // The builder's objects land in the new scene; an additive load keeps the old active scene.
    Scene* previous = w.activeScene_;
    w.activeScene_ = raw;
    it->second(*raw);
    if (mode == LoadSceneMode::Additive && previous) w.activeScene_ = previous;
    // Calls a copy, so a listener may add or remove listeners; one removed during this round still
    // gets its call.
    auto listeners = LoadedListeners();
    for (auto& [id, fn] : listeners) fn(*raw, mode);
    return raw;
}

bool SceneManager::UnloadScene(const std::string& name) {
    World& w = World::Instance();
    // Names need not be unique after additive loads; the earliest loaded match is taken.
    auto it = std::find_if(w.scenes_.begin(), w.scenes_.end(), [&](auto& s) { return s->name_ == name; });
    if (it == w.scenes_.end()) {
        Log::Error("Unloading scene '" + name + "' failed: scene is not loaded");
        return false;
    }
    // Refusing here keeps scenes_ non-empty, which the use of front() below relies on.
    if (w.scenes_.size() == 1) {
        Log::Error("Unloading the last loaded scene '" + name + "' is not supported");
        return false;
    }
    std::unique_ptr<Scene> scene = std::move(*it);
    w.scenes_.erase(it);
    scene->loaded_ = false;
    auto roots = scene->roots_;
    for (auto& r : roots) GameObject::Destroy(r.get());
    if (w.activeScene_ == scene.get()) w.activeScene_ = w.scenes_.front().get();
    w.retired_.push_back(std::move(scene));
    w.FlushDestroyed();
    return true;
}

Scene* SceneManager::GetActiveScene() {
    World& w = World::Instance();
    if (!w.activeScene_ && !w.scenes_.empty()) w.activeScene_ = w.scenes_.front().get();
    return w.activeScene_;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    World& w = World::Instance();
    // Only addresses are compared, so null or a scene no longer in the list gives false without
    // being dereferenced.
    for (auto& s : w.scenes_)
        if (s.get() == scene) {
            w.activeScene_ = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : World::Instance().scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : World::Instance().scenes_) out.push_back(s.get());
    return out;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    return World::Instance().survivors_.get();
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    // Ids count up and are not reused, so removing an old id cannot hit a newer listener.
    int id = gNextListener++;
    LoadedListeners().emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(LoadedListeners(), [id](auto& p) { return p.first == id; });
}

}  // namespace engine
