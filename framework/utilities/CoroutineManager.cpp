/*
 * Runs routines on host components so that they can be stopped by group. Run picks the host, the
 * manager itself for an empty key or a child object found or made by Host, and hands the routine
 * to the engine on it. The stop methods look up the same host through the static Dictionary, which
 * outlives any one manager. The delay methods only build routines, to be passed to Run.
 */
#include "framework/utilities/CoroutineManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routines.h"

namespace Halvoran {

engine::RoutineHandle CoroutineManager::Run(engine::Routine routine) {
    return Run(std::string(), std::move(routine));
}

engine::RoutineHandle CoroutineManager::Run(const std::string& key, engine::Routine routine) {
    if (key.empty()) return engine::Routines::Start(Instance(), std::move(routine));
    return engine::Routines::Start(Host(key), std::move(routine));
}

EmptyMono* CoroutineManager::Host(const std::string& key) {
    auto it = Dictionary.find(key);
    if (it != Dictionary.end()) {
        // An entry may outlive its host, so a null reference counts as missing and falls through
        // to creation.
        if (EmptyMono* host = it->second.Get()) return host;
    }
    // New, or its host went with an old manager: give the key a fresh host.
    engine::GameObject* go = engine::GameObject::Create(key, Instance()->gameObject());
    EmptyMono* host = go->AddComponent<EmptyMono>();
    Dictionary[key] = host;
    return host;
}

// Looks the name up with find rather than the index operator, so stopping an unknown name adds no
// entry and creates no host.
void CoroutineManager::StopSpecificCoroutine(const std::string& name) {
    auto it = Dictionary.find(name);
    if (it == Dictionary.end()) return;
    if (EmptyMono* host = it->second.Get()) engine::Routines::StopAll(host);
}

void CoroutineManager::StopAll() {
    StopAll(std::string());
}

void CoroutineManager::StopAll(const std::string& key) {
    if (key.empty()) {
        // Stopping needs no manager: without one nothing runs.
        if (HasInstance()) engine::Routines::StopAll(mInstance.Get());
        return;
    }
    StopSpecificCoroutine(key);
}

void CoroutineManager::StopAllCo() {
    // The named hosts are children of the manager's object, so they go with it below; their
    // entries are dropped first.
    Dictionary.clear();
    if (HasInstance()) {
        CoroutineManager* manager = mInstance.Get();
        engine::Routines::StopAll(manager);
        engine::GameObject::Destroy(manager->gameObject());
    }
    // Forgetting the instance makes the next Run build a new manager instead of using the one just
    // destroyed.
    mInstance.Reset();
}

engine::Routine CoroutineManager::NextFrameMethod(std::function<void()> action) {
    return DelayFrameMethod(1, std::move(action));
}

engine::Routine CoroutineManager::DelayFrameMethod(int waitFrame, std::function<void()> action) {
    for (int i = 0; i < waitFrame; ++i) co_yield engine::WaitForEndOfFrame{};
    if (action) action();
}

engine::Routine CoroutineManager::DelaySecondMethod(float waitSecond, std::function<void()> action,
                                                    bool isLoop) {
    if (!isLoop) {
        co_yield engine::WaitForSeconds(waitSecond);
        if (action) action();
        co_return;
    }
    // This loop has no exit of its own, so it runs until its host is stopped. With waitSecond 2
    // the action comes after about 2, 4 and 6 seconds, not at the start.
    while (true) {
        co_yield engine::WaitForSeconds(waitSecond);
        if (action) action();
    }
}

engine::Routine CoroutineManager::DelaySecondMethod(float waitSecond, std::function<void()> action) {
    return DelaySecondMethod(waitSecond, std::move(action), false);
}

}  // namespace Halvoran
