#pragma once
// Return type of a fire-and-forget coroutine: it starts at once, frees
// itself at its end, and an exception that reaches its edge is logged instead of thrown
// (a cancellation at debug level).
#include <coroutine>

namespace engine {

class Detached {
public:
    struct promise_type {
        Detached get_return_object() const noexcept { return {}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };
};

}  // namespace engine
