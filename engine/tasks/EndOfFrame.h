#pragma once
// co_await EndOfFrame(): resumes at the end of the current frame, after drawing; awaited at the
// end of a frame (or later in it), at the end of the next one.
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/WaitAwaiter.h"

namespace engine {

class EndOfFrame {
public:
    EndOfFrame() = default;
    explicit EndOfFrame(CancellationToken token) : token_(std::move(token)) {}
    WaitAwaiter operator co_await() const;

private:
    CancellationToken token_;
};

}  // namespace engine
