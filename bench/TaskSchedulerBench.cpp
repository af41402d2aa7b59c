// Throughput of the task and routine scheduler: resuming many waiters in one frame, scanning
// parked delays, and joining many completion sources.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WhenAll.h"

namespace {

// Parks many coroutines in the scheduler, steps it with FrameLoop::Tick by this fixed 1/60 s, and
// reports waiters handled per second. The looping tasks and routines read a stop flag through a
// pointer into the benchmark's own stack frame, so each benchmark sets the flag and resets the
// world before it returns. The join benchmark ticks no frames: it completes its sources by hand.
constexpr double kFrame = 1.0 / 60.0;

// An empty component, there because Routines::Start takes a host to run a routine on.
class BenchHost : public engine::Component {};

engine::Task<void> EveryFrameTask(const bool* stop) {
    while (!*stop) co_await engine::NextFrame();
}

// At 1/60 s a tick this wait would need 60 billion ticks, so it does not come due during a run.
engine::Task<void> LongDelayTask() {
    co_await engine::Delay(1e9);
}

engine::Routine EveryFrameRoutine(const bool* stop) {
    while (!*stop) co_yield nullptr;
}

engine::Routine CachedWaitRoutine(const bool* stop) {
    // Static, so all the routines yield one and the same wait object. It lasts about three frames,
    // so many ticks find a routine still waiting.
    static const engine::WaitForSeconds kWait(0.05f);
    while (!*stop) co_yield kWait;
}

// Keeps log output to stderr from adding its cost to the timings.
void Quiet() {
    engine::Log::SetEchoToStderr(false);
}

void BM_ResumeTasksEveryFrame(benchmark::State& state) {
    Quiet();
    engine::World::Reset();
    bool stop = false;
    std::vector<engine::Task<void>> tasks;
    for (int i = 0; i < state.range(0); ++i) tasks.push_back(EveryFrameTask(&stop));
    for (auto _ : state) engine::FrameLoop::Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    stop = true;
    // One more tick resumes each task so that it sees the flag and leaves its loop, before the
    // reset and before the flag goes out of scope.
    engine::FrameLoop::Tick(kFrame);
    engine::World::Reset();
}
BENCHMARK(BM_ResumeTasksEveryFrame)->Arg(1000)->Arg(10000);

void BM_ResumeRoutinesEveryFrame(benchmark::State& state) {
    Quiet();
    engine::World::Reset();
    auto* host = engine::GameObject::Create("Host")->AddComponent<BenchHost>();
    bool stop = false;
    for (int i = 0; i < state.range(0); ++i) engine::Routines::Start(host, EveryFrameRoutine(&stop));
    for (auto _ : state) engine::FrameLoop::Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    stop = true;
    engine::World::Reset();
}
BENCHMARK(BM_ResumeRoutinesEveryFrame)->Arg(1000)->Arg(10000);

void BM_RoutinesOnASharedTimedWait(benchmark::State& state) {
    Quiet();
    engine::World::Reset();
    auto* host = engine::GameObject::Create("Host")->AddComponent<BenchHost>();
    bool stop = false;
    for (int i = 0; i < state.range(0); ++i) engine::Routines::Start(host, CachedWaitRoutine(&stop));
    for (auto _ : state) engine::FrameLoop::Tick(kFrame);
    // Counts every routine on every tick, including ticks that only find its wait unfinished, so
    // this is not a number of resumes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    stop = true;
    engine::World::Reset();
}
BENCHMARK(BM_RoutinesOnASharedTimedWait)->Arg(10000);

// Parked waits that are not due: the cost of checking them once per frame.
void BM_ScanParkedDelays(benchmark::State& state) {
    Quiet();
    engine::World::Reset();
    std::vector<engine::Task<void>> tasks;
    for (int i = 0; i < state.range(0); ++i) tasks.push_back(LongDelayTask());
    for (auto _ : state) engine::FrameLoop::Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::World::Reset();  // cancels them
}
BENCHMARK(BM_ScanParkedDelays)->Arg(10000);

void BM_WhenAllOverCompletionSources(benchmark::State& state) {
    Quiet();
    engine::World::Reset();
    const auto n = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        // Sources are made anew in each iteration since a source takes its result once; building
        // them is therefore part of the time.
        std::vector<engine::TaskCompletionSource<int>> sources(n);
        std::vector<engine::Task<int>> tasks;
        tasks.reserve(n);
        for (auto& s : sources) tasks.push_back(s.Task());
        // Joined before any result is set, so the join starts with all n tasks pending and has to
        // follow each completion.
        engine::Task<std::vector<int>> all = engine::WhenAll(std::move(tasks));
        for (std::size_t i = 0; i < n; ++i) sources[i].SetResult(static_cast<int>(i));
        // Read with no tick in between: the join must be complete once the last SetResult returns.
        benchmark::DoNotOptimize(all.Result().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WhenAllOverCompletionSources)->Arg(100)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
