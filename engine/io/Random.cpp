#include "engine/io/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace engine {
namespace {

struct RandomState {
    uint32_t seed;
    std::mt19937 engine;
    RandomState()
        : seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())),
          engine(seed) {}
};

RandomState& State() {
    static RandomState state;
    return state;
}

// One raw draw mapped onto [0, 1] so that both 0 and 1 come out.
double Unit() {
    constexpr double kMax = static_cast<double>(std::mt19937::max());
    return static_cast<double>(State().engine()) / kMax;
}

}  // namespace

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // 64-bit bounds so that the full int span does not overflow.
    std::uniform_int_distribution<int64_t> dist(a, static_cast<int64_t>(b) - 1);
    return static_cast<int>(dist(State().engine));
}

float Random::Range(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return a;
    double u = Unit();
    if (u == 0.0) return a;
    if (u == 1.0) return b;
    float v = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * u);
    // Rounding to float must not step outside the ends.
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

float Random::value() {
    return static_cast<float>(Unit());
}

void Random::InitState(uint32_t seed) {
    State().seed = seed;
    State().engine.seed(seed);
}

uint32_t Random::Seed() {
    return State().seed;
}

}  // namespace engine
