#pragma once
// co_await NextFrame(): resumes after Update of the next frame (never the frame it was awaited in).
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/WaitAwaiter.h"

namespace engine {

class NextFrame {
public:
    NextFrame() = default;
    explicit NextFrame(CancellationToken token) : token_(std::move(token)) {}
    WaitAwaiter operator co_await() const;

private:
    CancellationToken token_;
};

}  // namespace engine
