/*
 * Turns rolls of the engine's generator into weighted picks, distinct draws and plain ranges. A
 * weighted pick sums its list, rolls between 0 and that sum, then hands the roll to the same walk
 * that WeightIndexForRoll exposes, so a pick can be repeated with a known roll. Distinct draws go
 * through UniformIndex once per position. No state is kept here between calls, apart from what the
 * generator itself holds.
 */
#include "config/model/RandomHelp.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "engine/io/Random.h"

namespace Halvoran::Config {
namespace {

// The sum and the running sums are taken in the same order and precision, so that a roll equal to
// the sum is never exceeded.
template <typename W, typename Sum>
int WalkWeights(const std::vector<W>& weights, float roll) {
    // With weights {2, 0, 3}, a roll of 1.5 gives index 0 and a roll of 2 gives index 2, since the
    // running sum must be greater than the roll, not equal to it.
    Sum running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Matters for a negative roll: weights {0, 4} with roll -1 give index 1, where the zero
        // entry would otherwise win.
        if (weights[i] == 0) continue;
        running += weights[i];
        if (static_cast<double>(running) > static_cast<double>(roll)) return static_cast<int>(i);
    }
    return 0;
}

// Integer weights are summed in 64 bits, because two weights of 2000000000 already pass the
// int32_t range.
template <typename W, typename Sum>
float SumOf(const std::vector<W>& weights) {
    Sum sum = 0;
    for (W w : weights) sum += w;
    return static_cast<float>(sum);
}

}  // namespace

int RandomHelp::RandValueBaseWeightHelp(const std::vector<float>* weights) {
    // The 0 returned here is no valid index into an empty list, so a caller must check the list
    // before using it.
    if (!weights || weights->empty()) return 0;
    float roll = engine::Random::Range(0.0f, SumOf<float, float>(*weights));
    return WeightIndexForRoll(*weights, roll);
}

int RandomHelp::RandValueBaseWeightHelp(const std::vector<int32_t>* weights) {
    if (!weights || weights->empty()) return 0;
    float roll = engine::Random::Range(0.0f, SumOf<int32_t, int64_t>(*weights));
    return WeightIndexForRoll(*weights, roll);
}

int RandomHelp::WeightIndexForRoll(const std::vector<float>& weights, float roll) {
    return WalkWeights<float, float>(weights, roll);
}

int RandomHelp::WeightIndexForRoll(const std::vector<int32_t>& weights, float roll) {
    return WalkWeights<int32_t, int64_t>(weights, roll);
}

std::vector<std::size_t> RandomHelp::DrawPositions(int count, std::size_t n) {
    std::vector<std::size_t> drawn;
    // A negative count has to leave before the cast below, which would turn it into a huge
    // unsigned number and draw the whole list.
    if (count <= 0 || n == 0) return drawn;
    std::vector<std::size_t> pool(n);
    for (std::size_t i = 0; i < n; ++i) pool[i] = i;
    std::size_t wanted = std::min(static_cast<std::size_t>(count), n);
    drawn.reserve(wanted);
    while (drawn.size() < wanted) {
        auto at = static_cast<std::size_t>(UniformIndex(pool.size()));
        drawn.push_back(pool[at]);
        // Erasing keeps the rest in order and closes the gap: from {0, 1, 2, 3}, rolling index 1
        // twice draws 1 and then 2.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

int RandomHelp::UniformIndex(std::size_t n) {
    if (n == 0) return 0;
    // The integer roll takes int bounds, so a larger n is capped rather than cut to a wrong or
    // negative value.
    int bound = n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
    return engine::Random::Range(0, bound);
}

int RandomHelp::RollInt(int a, int b) {
    if (b < a) return a;
    // At the top of the int range b + 1 would overflow, so the roll is shifted down by one instead.
    if (b == INT_MAX) return a == INT_MIN ? engine::Random::Range(a, b) : engine::Random::Range(a - 1, b) + 1;
    // The integer Range leaves out its upper bound: RollInt(2, 4) asks for Range(2, 5) and gets 2,
    // 3 or 4.
    return engine::Random::Range(a, b + 1);
}

float RandomHelp::RollFloat(float a, float b) {
    return engine::Random::Range(a, b);
}

}  // namespace Halvoran::Config
