#pragma once
// Starts and stops routines on their host components. A routine belongs to its host: it
// ends when the host is destroyed, disabled or deactivated (also if re-enabled later), and
// an exception inside it is logged and ends it.
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"

namespace engine {

class Component;

class Routines {
public:
    // Runs the first step at once, up to the first yield. A host that is not active and
    // enabled gets a warning and nothing starts.
    static RoutineHandle Start(Component* host, Routine routine);
    // Ends the routine and frees its frames (after the current step when it is running).
    static void Stop(const RoutineHandle& handle);
    static void StopAll(Component* host);
    static int RunningCount(const Component* host);
};

}  // namespace engine
