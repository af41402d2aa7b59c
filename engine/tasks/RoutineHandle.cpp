/*
 * Asks the run, and reports false for an empty handle.
 */
#include "engine/tasks/RoutineHandle.h"

#include "engine/tasks/RoutineRun.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    return run_ && run_->IsRunning();
}

}  // namespace engine
