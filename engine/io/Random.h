#pragma once
// The engine's random rolls: whole numbers in [a, b) and floats in [a, b] with
// both ends reachable. One Mersenne Twister seeded from the clock unless a
// seed is given; main thread only (no locking).
#include <cstdint>

namespace engine {

class Random {
public:
    // Uniform in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Uniform in [a, b], both ends included; also for b < a, and a when a == b.
    static float Range(float a, float b);
    // Uniform in [0, 1], both ends included.
    static float value();

    static void InitState(uint32_t seed);
    // The seed in use (the clock's, until InitState is called), so a run can be replayed.
    static uint32_t Seed();
};

}  // namespace engine
