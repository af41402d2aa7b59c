/*
 * Records each co_yield as plain data in the promise and suspends; nothing here schedules or
 * resumes. RoutineRun resumes the innermost frame, reads those fields and then parks, goes on or
 * steps into a child. Ownership of a frame moves by hand: from the Routine to the run through
 * Release, or into child_ when it is yielded. The holder must destroy it, because an ended frame
 * stays suspended instead of freeing itself.
 */
#pragma once
// A frame-stepped routine: a coroutine that co_yields wait instructions (nullptr or
// NextFrameWait, WaitForEndOfFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil,
// WaitWhile) or another Routine, which runs nested until it ends. It does nothing until
// Routines::Start hands it to a host component; yielding allocates nothing.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

#include "engine/tasks/NextFrameWait.h"
#include "engine/tasks/WaitForEndOfFrame.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tasks/WaitNode.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/tasks/WaitWhile.h"

namespace engine {

class Routine {
public:
    class promise_type {
    public:
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        // child_ is set only between the yield and the moment Drive takes it. A started child
        // belongs to the run, so it is not destroyed a second time here.
        ~promise_type() {
            if (child_) child_.destroy();
        }

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        // Keeps the ended frame in memory, so that Drive can still read error_, done() and parent_
        // before destroying it.
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // Stored, not rethrown: Drive logs it and ends the whole chain, so a parent routine cannot
        // catch an exception from its child.
        void unhandled_exception() noexcept { error_ = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) noexcept { return Set(WaitKind::NextFrame); }
        std::suspend_always yield_value(NextFrameWait) noexcept { return Set(WaitKind::NextFrame); }
        std::suspend_always yield_value(WaitForEndOfFrame) noexcept { return Set(WaitKind::EndOfFrame); }
        std::suspend_always yield_value(const WaitForSeconds& wait) noexcept {
            return Set(WaitKind::ScaledTime, wait.seconds());
        }
        std::suspend_always yield_value(const WaitForSecondsRealtime& wait) noexcept {
            return Set(WaitKind::RealTime, wait.seconds());
        }
        // Only a pointer to the predicate is kept. A temporary in a co_yield expression lives in
        // the suspended frame until the routine resumes, so the pointer holds for the whole wait.
        std::suspend_always yield_value(const WaitUntil& wait) noexcept {
            return Set(WaitKind::Condition, 0, &wait.predicate(), false);
        }
        std::suspend_always yield_value(const WaitWhile& wait) noexcept {
            return Set(WaitKind::Condition, 0, &wait.predicate(), true);
        }
        std::suspend_always yield_value(Routine child) noexcept {
            // Empties the parameter, whose destructor would otherwise free the child's frame.
            child_ = std::exchange(child.handle_, {});
            // Set for an empty routine too, so that Drive goes straight on instead of parking on
            // the kind left by an earlier yield.
            nested_ = true;
            return {};
        }

        // Routines yield; awaiting belongs to tasks.
        template <typename U>
        void await_transform(U&&) = delete;

    private:
        friend class RoutineRun;
        std::suspend_always Set(WaitKind kind, float seconds = 0,
                                const std::function<bool()>* predicate = nullptr,
                                bool negate = false) noexcept {
            kind_ = kind;
            seconds_ = seconds;
            predicate_ = predicate;
            negate_ = negate;
            return {};
        }

        WaitKind kind_ = WaitKind::NextFrame;
        bool negate_ = false;
        bool nested_ = false;  // the last yield was a routine (possibly an empty one)
        float seconds_ = 0;
        const std::function<bool()>* predicate_ = nullptr;
        std::coroutine_handle<promise_type> child_;   // yielded, not yet started
        std::coroutine_handle<promise_type> parent_;  // the routine that yielded this one
        std::exception_ptr error_;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    // The caller takes over the frame and must destroy it.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
