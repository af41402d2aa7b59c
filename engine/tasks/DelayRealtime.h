#pragma once
// co_await DelayRealtime(s): resumes once s seconds of real (unscaled) time have passed, at the
// earliest in the next frame.
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/WaitAwaiter.h"

namespace engine {

class DelayRealtime {
public:
    explicit DelayRealtime(double seconds, CancellationToken token = {})
        : seconds_(seconds), token_(std::move(token)) {}
    WaitAwaiter operator co_await() const;

private:
    double seconds_;
    CancellationToken token_;
};

}  // namespace engine
