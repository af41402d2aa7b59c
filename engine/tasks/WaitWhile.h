#pragma once
// Waits as long as a predicate holds; the mirror of WaitUntil, for tasks and routines alike.
#include <functional>
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/WaitAwaiter.h"

namespace engine {

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate, CancellationToken token = {})
        : predicate_(std::move(predicate)), token_(std::move(token)) {}

    const std::function<bool()>& predicate() const { return predicate_; }
    WaitAwaiter operator co_await() const;

private:
    std::function<bool()> predicate_;
    CancellationToken token_;
};

}  // namespace engine
