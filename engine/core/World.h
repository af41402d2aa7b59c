#pragma once
// Owner of the loaded scenes and of the per-frame component lists. One per
// process; tests call Reset() to start from an empty world.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

class World {
public:
    static World& Instance();

    // Destroys every object of every scene (survivors too), cancels pending waits and resets time.
    static void Reset();

    // Frame-loop steps.
    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();
    void FlushDestroyed();

    bool IsWalking() const { return walkDepth_ > 0; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    World();
    void Enlist(Component* c);
    void Delist(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(std::shared_ptr<GameObject> go);
    void QueueDestroy(std::shared_ptr<Component> c);
    void ActivateComponent(Component* c);    // Awake/OnEnable as the component becomes live
    void DeactivateComponent(Component* c);  // OnDisable
    void DestroyComponentNow(Component* c);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<Scene> survivors_;
    // Unloaded scenes stay alive until the objects that point at them have been torn down.
    std::vector<std::unique_ptr<Scene>> retired_;
    std::vector<std::weak_ptr<Component>> updateList_;
    std::vector<std::weak_ptr<Component>> startQueue_;
    std::vector<std::shared_ptr<GameObject>> destroyObjects_;
    std::vector<std::shared_ptr<Component>> destroyComponents_;
    int walkDepth_ = 0;
    bool updateListDirty_ = false;
};

}  // namespace engine
