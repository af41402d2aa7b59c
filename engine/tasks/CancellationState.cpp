/*
 * Sets a one-way flag, then drains the callbacks on the main thread: directly when Cancel is
 * called there, otherwise through a posted call. Registering and draining share the mutex, so each
 * callback is either stored for the drain or started by Register itself.
 */
#include "engine/tasks/CancellationState.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

// Catches everything, so one throwing callback does not keep the later ones from running.
void RunGuarded(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("cancellation callback: ") + e.what());
    } catch (...) {
        Log::Error("cancellation callback: unknown exception");
    }
}

}  // namespace

void CancellationState::Cancel() {
    // Only the call that flips the flag goes on, so repeated or concurrent cancels start a single
    // drain.
    if (canceled_.exchange(true, std::memory_order_acq_rel)) return;
    if (MainThread::IsMainThread()) {
        RunCallbacks();
    } else {
        // The captured shared pointer keeps the state alive until the queue runs the call.
        MainThread::Post([self = shared_from_this()] { self->RunCallbacks(); });
    }
}

uint64_t CancellationState::Register(std::function<void()> callback) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Tested under the lock: an entry added while the flag is still false is in the map before
        // the drain can find it empty.
        if (!IsCanceled()) {
            uint64_t id = nextId_++;
            callbacks_.emplace(id, std::move(callback));
            return id;
        }
    }
    if (MainThread::IsMainThread()) {
        RunGuarded(callback);
    } else {
        MainThread::Post([callback = std::move(callback)] { RunGuarded(callback); });
    }
    return 0;
}

void CancellationState::Unregister(uint64_t id) {
    std::lock_guard<std::mutex> lock(mutex_);
    callbacks_.erase(id);
}

void CancellationState::RunCallbacks() {
    // One at a time and under no lock: a callback may resume a task that unregisters the next one.
    for (;;) {
        std::function<void()> callback;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (callbacks_.empty()) return;
            auto it = callbacks_.begin();
            // Taken out of the map before it runs, lowest id first; from here on Unregister can no
            // longer stop it.
            callback = std::move(it->second);
            callbacks_.erase(it);
        }
        RunGuarded(callback);
    }
}

}  // namespace engine
