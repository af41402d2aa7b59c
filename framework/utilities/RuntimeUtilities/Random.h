#pragma once
// The utilities' shared random source, seeded from the clock on first use; main thread only.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "framework/utilities/RuntimeUtilities.h"

namespace CorvaneUtility::Runtime {

class RuntimeUtilities::Random {
public:
    // Uniform in [0, maxValue); 0 for 0; throws std::out_of_range for a negative maxValue.
    static int GetRandom(int maxValue);
    // Uniform in [0, 1).
    static double GetRandomDouble();
    static bool Probability(double value) { return GetRandomDouble() < value; }
    // Replays a run: tests seed it with the run's printed seed.
    static void InitState(uint32_t seed);
    static uint32_t Seed();

    // Fisher-Yates from the end, in place.
    template <typename List>
    static void RealRandomList(List& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = GetRandom(n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(n)], list[static_cast<std::size_t>(k)]);
        }
    }
};

}  // namespace CorvaneUtility::Runtime
