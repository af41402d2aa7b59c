/*
 * Starts routines on a main host or on a child host per key, and stops them by the same key. Both
 * Run and Host ask Instance for the main host and give up quietly when there is none. Dictionary
 * remembers the keyed hosts between calls, and stopping leaves its entries in place so that a
 * later Run reuses them.
 */
#include "framework/utilities/RuntimeUtilities/Coroutine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routines.h"
#include "framework/utilities/RuntimeUtilities/WaitFor.h"

namespace CorvaneUtility::Runtime {

engine::RoutineHandle RuntimeUtilities::Coroutine::Run(engine::Routine routine) {
    return Run(std::string(), std::move(routine));
}

engine::RoutineHandle RuntimeUtilities::Coroutine::Run(const std::string& key, engine::Routine routine) {
    if (key.empty()) {
        Coroutine* main = Instance();
        // The caller gets an empty handle and the routine is never started.
        if (!main) return {};
        return engine::Routines::Start(main, std::move(routine));
    }
    CoroutineHelper* host = Host(key);
    if (!host) return {};
    return engine::Routines::Start(host, std::move(routine));
}

CoroutineHelper* RuntimeUtilities::Coroutine::Host(const std::string& key) {
    auto it = Dictionary.find(key);
    if (it != Dictionary.end()) {
        // A reference whose host is gone reads as null; the code below then makes a new host and
        // overwrites the entry.
        if (CoroutineHelper* host = it->second.Get()) return host;
    }
    Coroutine* main = Instance();
    if (!main) return nullptr;
    engine::GameObject* go = engine::GameObject::Create(key, main->gameObject());
    CoroutineHelper* host = go->AddComponent<CoroutineHelper>();
    Dictionary[key] = host;
    return host;
}

void RuntimeUtilities::Coroutine::StopAll() {
    StopAll(std::string());
}

void RuntimeUtilities::Coroutine::StopAll(const std::string& key) {
    if (key.empty()) {
        // Checks HasInstance first, so that a stop does not create the host just to find it idle.
        if (HasInstance()) engine::Routines::StopAll(mInstance.Get());
        return;
    }
    auto it = Dictionary.find(key);
    if (it == Dictionary.end()) return;
    if (CoroutineHelper* host = it->second.Get()) engine::Routines::StopAll(host);
}

void RuntimeUtilities::Coroutine::StopAllCo() {
    if (HasInstance()) engine::Routines::StopAll(mInstance.Get());
    for (auto& [key, ref] : Dictionary)
        if (CoroutineHelper* host = ref.Get()) engine::Routines::StopAll(host);
}

engine::Routine RuntimeUtilities::Coroutine::NextFrameMethod(std::function<void()> action) {
    return DelayFrameMethod(1, std::move(action));
}

engine::Routine RuntimeUtilities::Coroutine::DelayFrameMethod(int waitFrame, std::function<void()> action) {
    for (int i = 0; i < waitFrame; ++i) co_yield engine::NextFrameWait{};
    if (action) action();
}

// The argument's type picks the overload: an int 3 yields the shared one-second wait three times,
// while 3.0f yields a single three-second wait.
engine::Routine RuntimeUtilities::Coroutine::DelaySecondMethod(int waitSecond, std::function<void()> action) {
    for (int i = 0; i < waitSecond; ++i) co_yield WaitFor::Second_1;
    if (action) action();
}

engine::Routine RuntimeUtilities::Coroutine::DelaySecondMethod(float waitSecond,
                                                               std::function<void()> action) {
    // There is no loop or check here, so even a zero wait yields once before the action, unlike
    // the int overload, which then skips waiting.
    co_yield engine::WaitForSeconds(waitSecond);
    if (action) action();
}

}  // namespace CorvaneUtility::Runtime
