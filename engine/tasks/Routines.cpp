/*
 * Starts routines by moving their frame into a RoutineRun, listing it in the shared registry and
 * driving its first step. Stopping and counting by host walk that registry, which a run leaves
 * when it finishes.
 */
#include "engine/tasks/Routines.h"

#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/RoutineRun.h"
#include "engine/tasks/WaitQueues.h"

namespace engine {

// A refused routine is still owned by the parameter, so its frame is freed on return without
// having run.
RoutineHandle Routines::Start(Component* host, Routine routine) {
    if (!routine.IsValid()) {
        Log::Warning("routine not started: the routine is empty");
        return {};
    }
    if (!host) {
        Log::Warning("routine not started: no host");
        return {};
    }
    // The run refers to its host weakly, so a host that no shared pointer owns is refused as well.
    if (!host->isActiveAndEnabled() || host->weak_from_this().expired()) {
        std::string where = ShortTypeName(typeid(*host));
        if (!host->IsDestroyed() && host->gameObject()) where += " on " + host->gameObject()->GetPath();
        Log::Warning("routine not started: " + where + " is inactive or disabled");
        return {};
    }
    auto& queues = WaitQueues::Get();
    auto run = std::make_shared<RoutineRun>(host, routine.Release());
    queues.runs.push_back(run);
    // Must be set before Drive: the first step may already end the routine, and Finish erases
    // through this iterator.
    run->registryEntry = std::prev(queues.runs.end());
    RoutineRun::Drive(run);
    return RoutineHandle(run);
}

void Routines::Stop(const RoutineHandle& handle) {
    if (handle.run_) handle.run_->Stop();
}

void Routines::StopAll(Component* host) {
    if (!host) return;
    // A snapshot: stopping runs frame destructors, which may start or stop routines.
    std::vector<std::shared_ptr<RoutineRun>> matching;
    for (auto& run : WaitQueues::Get().runs)
        if (run->host() == host) matching.push_back(run);
    for (auto& run : matching) run->Stop();
}

// A run whose host was disabled stays in the registry until it finishes, so IsRunning leaves it
// out.
int Routines::RunningCount(const Component* host) {
    int n = 0;
    for (auto& run : WaitQueues::Get().runs)
        if (run->host() == host && run->IsRunning()) ++n;
    return n;
}

}  // namespace engine
