#pragma once
// The awaiter behind the frame and time waits of tasks (NextFrame, EndOfFrame, Delay,
// DelayRealtime, WaitUntil, WaitWhile). Not copyable: it is the list node itself.
#include <coroutine>
#include <functional>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskWait.h"

namespace engine {

class WaitAwaiter : public TaskWait {
public:
    WaitAwaiter(WaitKind kind, double seconds, const std::function<bool()>* predicate, bool negate,
                CancellationToken token);

    bool await_ready();
    bool await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() { Finish(); }

private:
    double seconds_;
};

}  // namespace engine
