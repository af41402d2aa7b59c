#pragma once
// One started routine: its host, the chain of nested coroutine frames (innermost on top),
// and the wait it is parked on. Internal to engine/tasks; Routines and Scheduler drive it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <list>
#include <memory>

#include "engine/tasks/Routine.h"
#include "engine/tasks/WaitNode.h"

namespace engine {

class Component;

class RoutineRun : public WaitNode, public std::enable_shared_from_this<RoutineRun> {
public:
    using Handle = std::coroutine_handle<Routine::promise_type>;

    RoutineRun(Component* host, Handle root);
    ~RoutineRun();

    bool IsRunning() const { return !finished_ && !stopRequested_ && HostAlive(); }
    bool HostAlive() const;
    bool IsFinished() const { return finished_; }
    const Component* host() const { return hostRaw_; }

    // Steps the routine until it parks on a wait or ends.
    static void Drive(const std::shared_ptr<RoutineRun>& run);
    // Ends the routine now, or right after its current step when it is running.
    void Stop();
    // Ends it now; not while it is running. Frames are destroyed, never resumed.
    void Finish();
    void LogFailure(const std::exception_ptr& error) const;

    std::list<std::shared_ptr<RoutineRun>>::iterator registryEntry;

private:
    void Park(Routine::promise_type& promise);

    std::weak_ptr<Component> host_;
    const Component* hostRaw_;
    uint32_t epoch_;
    Handle top_;
    bool executing_ = false;
    bool stopRequested_ = false;
    bool finished_ = false;
};

}  // namespace engine
