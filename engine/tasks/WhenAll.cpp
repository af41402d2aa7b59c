/*
 * Awaits the tasks in turn, continuing past errors, then rethrows a failure in preference to a
 * cancellation. An empty vector completes at once.
 */
#include "engine/tasks/WhenAll.h"

namespace engine {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr failure;
    std::exception_ptr cancellation;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            auto error = std::current_exception();
            if (TaskStateBase::IsCancellation(error)) {
                if (!cancellation) cancellation = error;
            } else if (!failure) {
                // The first in vector order is kept, even if a later task failed earlier.
                failure = error;
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
    if (cancellation) std::rethrow_exception(cancellation);
}

}  // namespace engine
