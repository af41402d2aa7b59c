// Counts global allocations to show that parked routines and tasks cost nothing per frame.
// The counting operator new replaces the sanitizer's own, so it is left out of sanitized builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/EndOfFrame.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Task.h"
#include "tests/engine/tasks/TaskTestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer needs its own allocator, so in its builds the operators below are compiled out
// and the test skips itself.
#define TASK_TESTS_COUNT_ALLOCATIONS 0
#else
#define TASK_TESTS_COUNT_ALLOCATIONS 1
#endif

namespace {
// Relaxed increments are enough, since only the total matters and not its order against other
// memory.
std::atomic<long> gAllocations{0};
}  // namespace

#if TASK_TESTS_COUNT_ALLOCATIONS
// Asks for one byte when the size is zero, because malloc(0) may return null and that would be
// thrown as out of memory.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

using task_tests::Host;

// Half a second is two ticks of 0.25, so a routine stays parked across a frame boundary.
const engine::WaitForSeconds kCachedWait(0.5f);
const engine::WaitForEndOfFrame kEndOfFrame;

// The flag is read only at the head of a round, so a routine finishes all three waits before it
// ends.
engine::Routine CachedWaits(const bool* stop) {
    while (!*stop) {
        co_yield kCachedWait;
        co_yield nullptr;
        co_yield kEndOfFrame;
    }
}

engine::Task<void> TaskWaits(const bool* stop) {
    while (!*stop) {
        co_await engine::NextFrame();
        co_await engine::Delay(0.5);
        co_await engine::EndOfFrame();
    }
}

long AllocationsOfOneTick() {
    long before = gAllocations.load();
    engine::FrameLoop::Tick(0.25);
    return gAllocations.load() - before;
}

class WaitAllocationTest : public task_tests::TaskTest {};

TEST_F(WaitAllocationTest, ParkedRoutinesAndTasksAllocateNothingPerFrame) {
    if (!TASK_TESTS_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocation counting is off in sanitized builds";
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    Frames(2, 0.25);
    // The largest of six idle ticks is the yardstick, so allocations the loop makes by itself are
    // not blamed on the waits.
    long baseline = 0;
    for (int i = 0; i < 6; ++i) baseline = std::max(baseline, AllocationsOfOneTick());

    bool stop = false;
    std::vector<engine::Task<void>> tasks;
    for (int i = 0; i < 20; ++i) {
        engine::Routines::Start(host, CachedWaits(&stop));
        tasks.push_back(TaskWaits(&stop));
    }
    // Starting and the first rounds may allocate, so they run before the measuring begins.
    Frames(3, 0.25);
    long busiest = 0;
    for (int i = 0; i < 12; ++i) busiest = std::max(busiest, AllocationsOfOneTick());
    EXPECT_LE(busiest, baseline);

    // The coroutines hold the address of this local, so they have to end before the test returns.
    stop = true;
    Frames(8, 0.25);
    EXPECT_EQ(engine::Routines::RunningCount(host), 0);
    for (auto& t : tasks) EXPECT_TRUE(t.IsCompleted());
}

}  // namespace
