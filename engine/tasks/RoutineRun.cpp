/*
 * Runs a routine as a stack of frames linked by parent_, with top_ the one to resume. Drive steps
 * it until a wait is not yet met, then Park puts the run on a list for the scheduler, which calls
 * Drive again when the wait is due. A stop, an error, a lost host or the last return leads to
 * Finish, which destroys the frames. While executing_ is set, a stop is only noted, because a
 * running frame must not be destroyed.
 */
#include "engine/tasks/RoutineRun.h"

#include <typeinfo>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/TaskStateBase.h"
#include "engine/tasks/WaitQueues.h"

namespace engine {

RoutineRun::RoutineRun(Component* host, Handle root)
    : host_(host->weak_from_this()), hostRaw_(host), epoch_(host->DisableEpoch()), top_(root) {}

// Covers a run that never reached Finish; after Finish top_ is empty and the loop does nothing.
RoutineRun::~RoutineRun() {
    Unlink();
    for (Handle h = std::exchange(top_, {}); h;) {
        Handle parent = h.promise().parent_;
        h.destroy();
        h = parent;
    }
}

bool RoutineRun::HostAlive() const {
    auto host = host_.lock();
    // A host whose epoch has changed since the start counts as gone, even if it is active again.
    return host && host->isActiveAndEnabled() && host->DisableEpoch() == epoch_;
}

void RoutineRun::Drive(const std::shared_ptr<RoutineRun>& run) {
    RoutineRun& r = *run;
    r.executing_ = true;
    bool parked = false;
    while (!r.stopRequested_ && r.HostAlive()) {
        Handle h = r.top_;
        h.resume();
        auto& promise = h.promise();
        // Comes before done(), because a frame that threw also stands at its final suspend and
        // would pass for a normal return.
        if (promise.error_) {
            r.LogFailure(promise.error_);
            break;
        }
        if (h.done()) {
            r.top_ = promise.parent_;
            h.destroy();
            if (!r.top_) break;  // the outermost routine returned
            continue;            // the parent goes on in the same step
        }
        if (std::exchange(promise.nested_, false)) {
            if (Handle child = std::exchange(promise.child_, {})) {
                child.promise().parent_ = h;
                r.top_ = child;
            }
            continue;  // a nested routine's first step runs at once; an empty one is no wait
        }
        if (promise.kind_ == WaitKind::Condition) {
            bool met = false;
            try {
                // With WaitWhile negate_ is true, so a predicate returning false gives false !=
                // true: the wait is met and the routine goes on in the same step.
                met = (*promise.predicate_)() != promise.negate_;
            } catch (...) {
                r.LogFailure(std::current_exception());
                break;
            }
            if (met) continue;
        }
        // The step or the predicate may have stopped the routine or disabled its host, so this is
        // tested again before parking.
        if (r.stopRequested_ || !r.HostAlive()) break;
        r.Park(promise);
        parked = true;
        break;
    }
    r.executing_ = false;
    if (!parked) r.Finish();
}

void RoutineRun::Park(Routine::promise_type& promise) {
    auto& queues = WaitQueues::Get();
    waitKind = promise.kind_;
    negate = promise.negate_;
    predicate = promise.predicate_;
    frame = queues.RegistrationFrame();
    // A yield of 2 seconds at time 10 gives the deadline 12.
    if (waitKind == WaitKind::ScaledTime) deadline = Time::time() + promise.seconds_;
    if (waitKind == WaitKind::RealTime) deadline = Time::unscaledTime() + promise.seconds_;
    if (waitKind == WaitKind::EndOfFrame)
        queues.routinesEndOfFrame.PushBack(this);
    else
        queues.routinesAfterUpdate.PushBack(this);
}

void RoutineRun::Stop() {
    if (finished_) return;
    if (executing_)
        stopRequested_ = true;
    else
        Finish();
}

void RoutineRun::Finish() {
    if (finished_ || executing_) return;
    // Set before any frame is destroyed, so a destructor that stops this same routine returns at
    // once.
    finished_ = true;
    Unlink();
    // The registry may hold the last other reference; this one keeps the run alive until its
    // frames are gone.
    auto keep = shared_from_this();
    WaitQueues::Get().runs.erase(registryEntry);
    // Innermost first; a frame's destructors may start or stop other routines.
    for (Handle h = std::exchange(top_, {}); h;) {
        Handle parent = h.promise().parent_;
        h.destroy();
        h = parent;
    }
}

void RoutineRun::LogFailure(const std::exception_ptr& error) const {
    std::string where;
    if (auto host = host_.lock()) {
        where = ShortTypeName(typeid(*host));
        if (!host->IsDestroyed() && host->gameObject()) where += " on " + host->gameObject()->GetPath();
    } else {
        where = "a destroyed host";
    }
    Log::Error("routine of " + where + ": " + TaskStateBase::Describe(error));
}

}  // namespace engine
