/*
 * Drives component lifecycles: activation calls Awake and OnEnable, pending starts call Start, and
 * the three update walks visit components that are enabled and started. Destruction is queued and
 * carried out by FlushDestroyed, which holds back while a walk is running. The walks share
 * updateList_, which stores weak references and is pruned only in a flush or a reset.
 * RunPendingStarts has to run before a new component can receive updates. Reset tears everything
 * down and rebuilds the initial pair of scenes.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// A component callback that throws must not take the frame down with it.
template <typename F>
void Guarded(Component* c, const char* step, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(step) + " of " + ShortTypeName(typeid(*c)) + " on " +
                   (c->gameObject() ? c->gameObject()->GetPath() : std::string("?")) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(step) + " of " + ShortTypeName(typeid(*c)) + ": unknown exception");
    }
}

// Counts nested walks. The destructor lowers the count even when an exception leaves the scope, so
// flushing cannot stay blocked.
struct WalkGuard {
    int& depth;
    explicit WalkGuard(int& d) : depth(d) { ++depth; }
    ~WalkGuard() { --depth; }
};

}  // namespace

World& World::Instance() {
    static World* world = new World();  // never destroyed: objects may still reach it at exit
    return *world;
}

World::World() {
    // The survivors' scene stays outside scenes_, which is why a Single load leaves its objects
    // alone.
    survivors_ = std::make_unique<Scene>();
    survivors_->name_ = "DontDestroyOnLoad";
    survivors_->loaded_ = true;
    auto start = std::make_unique<Scene>();
    start->name_ = "Start";
    start->loaded_ = true;
    activeScene_ = start.get();
    scenes_.push_back(std::move(start));
}

// Awake runs once, even for a disabled component or one on an inactive object; OnEnable needs both
// to be active.
void World::ActivateComponent(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded(c, "Awake", [&] { c->Awake(); });
    }
    // Checked again because Awake may have destroyed or disabled the component, or already caused
    // its activation.
    if (c->destroyed_ || !c->enabled_ || c->enabledCalled_) return;
    if (!c->owner_ || !c->owner_->activeInHierarchy()) return;
    // Set before the callback so that a nested activation does not call OnEnable twice.
    c->enabledCalled_ = true;
    Guarded(c, "OnEnable", [&] { c->OnEnable(); });
    Enlist(c);
    if (!c->started_) QueueStart(c);
}

void World::DeactivateComponent(Component* c) {
    // OnDisable is paired with an earlier OnEnable; a component that was not enabled gets none.
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    ++c->disableEpoch_;
    Guarded(c, "OnDisable", [&] { c->OnDisable(); });
    // The entry stays in the list until a flush, so a walk in progress keeps its indices.
    updateListDirty_ = true;
}

void World::Enlist(Component* c) {
    // A component disabled and enabled again before the next flush still has its entry, so it
    // keeps its place and is not added twice.
    if (c->inUpdateList_) return;
    c->inUpdateList_ = true;
    updateList_.push_back(c->weak_from_this());
}

void World::Delist(Component*) {
    updateListDirty_ = true;
}

void World::QueueStart(Component* c) {
    // The same component can be queued twice if it is toggled before starting; RunPendingStarts
    // skips the second entry through started_.
    startQueue_.push_back(c->weak_from_this());
}

void World::QueueDestroy(std::shared_ptr<GameObject> go) {
    destroyObjects_.push_back(std::move(go));
}
void World::QueueDestroy(std::shared_ptr<Component> c) {
    destroyComponents_.push_back(std::move(c));
}

void World::RunPendingStarts() {
    WalkGuard guard(walkDepth_);
    // Starts may enable further components; keep going until the queue stays empty.
    while (!startQueue_.empty()) {
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        for (auto& w : batch) {
            auto c = w.lock();
            // A component disabled before its turn is dropped here, and ActivateComponent queues
            // it again when it is next enabled.
            if (!c || c->started_ || !c->enabledCalled_ || c->destroyed_) continue;
            // Set first, so a Start that throws is not tried again.
            c->started_ = true;
            Guarded(c.get(), "Start", [&] { c->Start(); });
        }
    }
}

void World::RunUpdate() {
    WalkGuard guard(walkDepth_);
    // The size is taken once, so components enlisted during the walk wait for the next one.
    // Indexing is used because the vector may reallocate as it grows.
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        auto c = updateList_[i].lock();
        // The locked pointer also keeps the component alive through its own callback.
        if (!c || c->destroyed_ || !c->enabledCalled_ || !c->started_) continue;
        Guarded(c.get(), "Update", [&] { c->Update(); });
    }
}

void World::RunLateUpdate() {
    WalkGuard guard(walkDepth_);
    // Components enlisted during Update are within this range, but are skipped until their Start
    // has run.
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        auto c = updateList_[i].lock();
        if (!c || c->destroyed_ || !c->enabledCalled_ || !c->started_) continue;
        Guarded(c.get(), "LateUpdate", [&] { c->LateUpdate(); });
    }
}

void World::RunFixedUpdate() {
    WalkGuard guard(walkDepth_);
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        auto c = updateList_[i].lock();
        // Being enabled is not enough: a component still waiting for Start gets no FixedUpdate.
        if (!c || c->destroyed_ || !c->enabledCalled_ || !c->started_) continue;
        Guarded(c.get(), "FixedUpdate", [&] { c->FixedUpdate(); });
    }
}

// OnDisable comes before OnDestroy, and a component whose Awake never ran gets no OnDestroy.
void World::DestroyComponentNow(Component* c) {
    DeactivateComponent(c);
    if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    ++c->disableEpoch_;
}

void World::FlushDestroyed() {
    if (walkDepth_ > 0) return;  // the frame's safe point comes later
    // Callbacks below may ask for a flush themselves; this makes the nested call return, and the
    // loop picks up whatever they queued.
    WalkGuard guard(walkDepth_);
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& c : comps) {
            DestroyComponentNow(c.get());
            if (auto* owner = c->owner_) {
                auto& list = owner->components_;
                // The batch still owns the component, so it is freed only when comps goes out of
                // scope.
                std::erase_if(list, [&](auto& p) { return p == c; });
            }
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& go : objs) {
            // Children first, so that a parent's OnDestroy sees its subtree already torn down.
            std::vector<GameObject*> order;
            std::vector<GameObject*> stack{go.get()};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                order.push_back(g);
                for (auto& k : g->children_) stack.push_back(k.get());
            }
            // Parents are listed before their children, so going backwards reverses that. For A
            // with children B and C, and D under B, the list is A, C, B, D and teardown runs D, B,
            // C, A.
            for (auto it = order.rbegin(); it != order.rend(); ++it) {
                GameObject* g = *it;
                for (auto& c : g->components_) DestroyComponentNow(c.get());
                // Taking the listeners out first means each runs once, and a listener may change
                // the object's own list.
                auto listeners = std::move(g->destroyListeners_);
                g->destroyListeners_.clear();
                for (auto& [id, fn] : listeners) {
                    try {
                        fn();
                    } catch (const std::exception& e) {
                        Log::Error("destroy listener of " + g->name_ + ": " + e.what());
                    }
                }
            }
        }
        // Dropping the last owners here frees the subtrees.
    }
    retired_.clear();
    if (updateListDirty_) {
        std::erase_if(updateList_, [](auto& w) {
            auto c = w.lock();
            if (!c) return true;
            if (c->enabledCalled_ && !c->destroyed_) return false;
            // Cleared so that a later Enlist can add the component again.
            c->inUpdateList_ = false;
            return true;
        });
        updateListDirty_ = false;
    }
}

void World::Reset() {
    World& w = Instance();
    Scheduler::CancelAll();
    // Tweens without a target would otherwise outlive the world they were made for.
    Tween::Reset();
    Input::Reset();
    auto all = std::move(w.scenes_);
    w.scenes_.clear();
    // Unlike a Single load, a reset destroys the surviving objects as well.
    all.push_back(std::move(w.survivors_));
    for (auto& s : all) {
        auto roots = s->roots_;
        for (auto& r : roots) GameObject::Destroy(r.get());
    }
    int depth = w.walkDepth_;
    // Zeroed so that the flush is not skipped when a walk is under way, then put back so that
    // outstanding guards still count down correctly.
    w.walkDepth_ = 0;
    w.FlushDestroyed();
    w.walkDepth_ = depth;
    // Repeated because OnDisable, OnDestroy and destroy listeners may have scheduled new work
    // during the flush.
    Scheduler::CancelAll();
    w.updateList_.clear();
    w.startQueue_.clear();
    w.updateListDirty_ = false;
    w.survivors_ = std::make_unique<Scene>();
    w.survivors_->name_ = "DontDestroyOnLoad";
    w.survivors_->loaded_ = true;
    auto start = std::make_unique<Scene>();
    start->name_ = "Start";
    start->loaded_ = true;
    w.activeScene_ = start.get();
    w.scenes_.push_back(std::move(start));
    FrameLoop::ResetTime();
    // Scenes of the old world die here, after every object in them was torn down.
    all.clear();
    w.retired_.clear();
}

}  // namespace engine
