#pragma once
// The utilities' routine host: routines run on it or on a child host per key. Unlike the game's
// manager it is never torn down; StopAllCo only stops every routine. When the application is not
// playing there is no host and nothing starts.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "framework/core/corvane/MonoSingleton.h"
#include "framework/utilities/CoroutineHelper.h"
#include "framework/utilities/RuntimeUtilities.h"

namespace CorvaneUtility::Runtime {

class RuntimeUtilities::Coroutine : public MonoSingleton<RuntimeUtilities::Coroutine> {
public:
    static engine::RoutineHandle Run(engine::Routine routine);
    // An empty key runs on the main host; a new key gets its own child host.
    static engine::RoutineHandle Run(const std::string& key, engine::Routine routine);
    // Stops the main host's routines, not those of the named hosts.
    static void StopAll();
    static void StopAll(const std::string& key);
    // Stops the routines of the main host and of every named host; the hosts stay.
    static void StopAllCo();

    static engine::Routine NextFrameMethod(std::function<void()> action);
    // Waits for the next frame `waitFrame` times; 0 or less runs the action in the first step.
    static engine::Routine DelayFrameMethod(int waitFrame, std::function<void()> action);
    // Whole seconds: the shared one-second wait that many times; 0 or less runs the action at once.
    static engine::Routine DelaySecondMethod(int waitSecond, std::function<void()> action);
    // Fractional seconds: one wait of that length.
    static engine::Routine DelaySecondMethod(float waitSecond, std::function<void()> action);
    static engine::Routine DelaySecondMethod(double waitSecond, std::function<void()> action) {
        return DelaySecondMethod(static_cast<float>(waitSecond), std::move(action));
    }

    static inline std::unordered_map<std::string, engine::Ref<CoroutineHelper>> Dictionary;

private:
    static CoroutineHelper* Host(const std::string& key);
};

}  // namespace CorvaneUtility::Runtime
