#pragma once
// The queue through which worker threads hand work back to the main thread;
// the frame loop drains it at the start of every tick.
#include <functional>
#include <thread>

namespace engine {

class MainThread {
public:
    // Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs everything posted so far; main thread only. Returns how many ran.
    static int Drain();
    static bool IsMainThread();
    // Makes the calling thread the main thread (program start, tests).
    static void BindCurrentThread();
    static std::size_t Pending();
};

}  // namespace engine
