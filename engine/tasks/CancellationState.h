#pragma once
// The shared flag and callback list behind a CancellationTokenSource and its tokens.
// Cancel may come from any thread; callbacks always run on the main thread, one at a
// time, so a callback may unregister others (or itself) safely.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace engine {

class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    bool IsCanceled() const { return canceled_.load(std::memory_order_acquire); }
    void Cancel();
    // Returns 0 when the state was already cancelled (the callback then runs at once, or is posted).
    uint64_t Register(std::function<void()> callback);
    void Unregister(uint64_t id);

private:
    void RunCallbacks();

    std::atomic<bool> canceled_{false};
    std::mutex mutex_;
    std::map<uint64_t, std::function<void()>> callbacks_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
