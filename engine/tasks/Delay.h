#pragma once
// co_await Delay(s): resumes once s seconds of scaled game time have passed (never while the time
// scale is 0), at the earliest in the next frame.
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/WaitAwaiter.h"

namespace engine {

class Delay {
public:
    explicit Delay(double seconds, CancellationToken token = {})
        : seconds_(seconds), token_(std::move(token)) {}
    WaitAwaiter operator co_await() const;

private:
    double seconds_;
    CancellationToken token_;
};

}  // namespace engine
