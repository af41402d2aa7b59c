// What one year of a well-advanced life costs, next to one save of the same player (bench/FullPlayer.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/FullPlayer.h"
#include "engine/save/SaveGraph.h"

namespace {

using namespace benchplayer;

// One player lives through all iterations, so each measured year starts from the state the last
// one left. Death and logged errors are checked only after the loop, which keeps the checks out of
// the timing.
void BM_OneYear(benchmark::State& state) {
    auto player = FullPlayer();
    ErrorCount log;
    for (auto _ : state) player->RefreshAttrByYear(1, false);
    if (player->IsDead()) return state.SkipWithError("the player died during the run");
    if (log.errors() > 0) return state.SkipWithError(log.first().c_str());
    ReportState(state, *player);
}

void BM_SavePlayer(benchmark::State& state) {
    auto player = AgedPlayer();
    std::string error;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> data = engine::save::Write(player, &error);
        // Empty data means the write failed, and the run stops with the message that Write put in
        // error.
        if (data.empty()) return state.SkipWithError(error.c_str());
        bytes = data.size();
        benchmark::DoNotOptimize(data.data());
    }
    // Counts the last save's size for every iteration, which fits because the loop itself never
    // changes the player.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["saveBytes"] = static_cast<double>(bytes);
    ReportState(state, *player);
}

BENCHMARK(BM_OneYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
