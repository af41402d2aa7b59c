// One save of the full player (bench/FullPlayer.h) against gzip alone of the same bytes. A save is what
// a save file costs before it reaches the disk: the graph written to CBOR, then gzipped. The older
// writer, which built a json tree first, is timed beside it. The three are timed in turn within each
// iteration, so a busy machine slows them alike and the ratios hold.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/FullPlayer.h"
#include "engine/io/Gzip.h"
#include "engine/save/SaveGraph.h"
#include "engine/save/SaveGraphTree.h"

namespace {

using namespace benchplayer;
using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_SaveAgainstGzip(benchmark::State& state) {
    auto player = AgedPlayer();
    auto writeTree = [&player](engine::save::Archive& ar) {
        auto p = player;
        ar.Value(p);
    };
    std::string error;
    const std::vector<std::uint8_t> graph = engine::save::Write(player, &error);
    if (graph.empty()) return state.SkipWithError(error.c_str());
    if (engine::save::detail::WriteRootThroughTree(writeTree, &error) != graph)
        return state.SkipWithError("the direct writer and the tree writer disagree");

    Clock::duration gzip{}, save{}, treeSave{};
    std::size_t packed = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto alone = engine::Gzip::Compress(graph);
        auto t1 = Clock::now();
        auto saved = engine::Gzip::Compress(engine::save::Write(player));
        auto t2 = Clock::now();
        auto old = engine::Gzip::Compress(engine::save::detail::WriteRootThroughTree(writeTree, nullptr));
        auto t3 = Clock::now();
        gzip += t1 - t0;
        save += t2 - t1;
        treeSave += t3 - t2;
        packed = saved.size();
        benchmark::DoNotOptimize(alone.data());
        benchmark::DoNotOptimize(old.data());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["gzipAloneUs"] = Micros(gzip) / n;
    state.counters["saveUs"] = Micros(save) / n;
    state.counters["treeSaveUs"] = Micros(treeSave) / n;
    state.counters["saveOverGzip"] = Micros(save) / Micros(gzip);
    state.counters["treeSaveOverGzip"] = Micros(treeSave) / Micros(gzip);
    state.counters["graphBytes"] = static_cast<double>(graph.size());
    state.counters["gzipBytes"] = static_cast<double>(packed);
    ReportState(state, *player);
}

BENCHMARK(BM_SaveAgainstGzip)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
