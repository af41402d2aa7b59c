/*
 * Logs what escapes a fire-and-forget coroutine, since no caller is left to receive it; the
 * cancellation test picks the log level.
 */
#include "engine/tasks/Detached.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/TaskStateBase.h"

namespace engine {

void Detached::promise_type::unhandled_exception() const noexcept {
    auto error = std::current_exception();
    if (TaskStateBase::IsCancellation(error))
        Log::Debug("task canceled: " + TaskStateBase::Describe(error));
    else
        Log::Error("unhandled task exception: " + TaskStateBase::Describe(error));
}

}  // namespace engine
