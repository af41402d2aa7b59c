#pragma once
// Waits until a predicate holds. A task co_awaits it; a routine co_yields it (the token
// then plays no part). The predicate is tried at once, then after Update of every later
// frame; a constant WaitUntil may be shared and yielded again and again.
#include <functional>
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/WaitAwaiter.h"

namespace engine {

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate, CancellationToken token = {})
        : predicate_(std::move(predicate)), token_(std::move(token)) {}

    const std::function<bool()>& predicate() const { return predicate_; }
    WaitAwaiter operator co_await() const;

private:
    std::function<bool()> predicate_;
    CancellationToken token_;
};

}  // namespace engine
