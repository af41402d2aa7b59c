#pragma once
// A link of the scheduler's wait lists, embedded in whatever waits (a task's awaiter in its
// coroutine frame, or a running routine) so that waiting allocates nothing.
#include <cstdint>
#include <functional>

namespace engine {

enum class WaitKind : uint8_t { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition, Signal };

class WaitNode {
public:
    WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;

    bool IsLinked() const { return next_ != nullptr; }
    void Unlink() {
        if (!next_) return;
        prev_->next_ = next_;
        next_->prev_ = prev_;
        prev_ = next_ = nullptr;
    }

    // What the wait is for; filled in when it is registered.
    WaitKind waitKind = WaitKind::NextFrame;
    bool negate = false;  // Condition: wait while the predicate holds
    int64_t frame = 0;    // the frame it was registered in; due only in a later one
    double deadline = 0;  // ScaledTime / RealTime
    const std::function<bool()>* predicate = nullptr;

protected:
    ~WaitNode() = default;

private:
    friend class WaitList;
    WaitNode* prev_ = nullptr;
    WaitNode* next_ = nullptr;
};

}  // namespace engine
