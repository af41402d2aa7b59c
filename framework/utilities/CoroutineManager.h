#pragma once
// The game's routine host. Routines run on the manager itself or on a child host per key, so a form
// or game object can stop exactly its own group by its key. StopAllCo ends everything and the manager
// with it (rebirth, switching saves); the next use makes a new one.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "framework/core/MonoSingleton.h"
#include "framework/utilities/EmptyMono.h"

namespace Halvoran {

class CoroutineManager : public MonoSingleton<CoroutineManager> {
public:
    static engine::RoutineHandle Run(engine::Routine routine);
    // An empty key runs on the manager; a new key gets its own child host.
    static engine::RoutineHandle Run(const std::string& key, engine::Routine routine);
    // Stops the routines of the host of `name` (the host stays); nothing for an unknown name.
    static void StopSpecificCoroutine(const std::string& name);
    // Stops the manager's own routines, not those of the named hosts.
    static void StopAll();
    static void StopAll(const std::string& key);
    static void StopAllCo();

    static engine::Routine NextFrameMethod(std::function<void()> action);
    // Waits for the end of the frame `waitFrame` times; 0 or less runs the action in the first step.
    static engine::Routine DelayFrameMethod(int waitFrame, std::function<void()> action);
    static engine::Routine DelaySecondMethod(float waitSecond, std::function<void()> action, bool isLoop);
    static engine::Routine DelaySecondMethod(float waitSecond, std::function<void()> action);

    static inline std::unordered_map<std::string, engine::Ref<EmptyMono>> Dictionary;

private:
    static EmptyMono* Host(const std::string& key);
};

}  // namespace Halvoran
