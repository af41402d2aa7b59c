/*
 * Serves random draws from one Mersenne Twister generator, with its seed kept beside it so that a
 * run can be reported and replayed. The first use of the seed slot reads the clock; InitState
 * replaces the slot and restarts the generator.
 */
#include "framework/utilities/RuntimeUtilities/Random.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>
#include <stdexcept>

namespace CorvaneUtility::Runtime {
namespace {

// The low 32 bits of the local date and time in 100 ns ticks since the year 1.
uint32_t LocalTickSeed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int64_t unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    const int64_t ticks =
        unixTicks + 621355968000000000LL + static_cast<int64_t>(local.tm_gmtoff) * 10000000LL;
    return static_cast<uint32_t>(static_cast<uint64_t>(ticks) & 0xFFFFFFFFu);
}

uint32_t& SeedSlot() {
    static uint32_t seed = LocalTickSeed();
    return seed;
}

std::mt19937& s_Random() {
    static std::mt19937 generator(SeedSlot());
    return generator;
}

}  // namespace

void RuntimeUtilities::Random::InitState(uint32_t seed) {
    // The slot is set before s_Random is called, because a generator built by that call takes its
    // first seed from the slot.
    SeedSlot() = seed;
    s_Random().seed(seed);
}

uint32_t RuntimeUtilities::Random::Seed() {
    return SeedSlot();
}

int RuntimeUtilities::Random::GetRandom(int maxValue) {
    if (maxValue < 0) throw std::out_of_range("maxValue must not be negative");
    // Returns without a draw, so a bound of 0 or 1 does not advance the sequence.
    if (maxValue <= 1) return 0;
    return std::uniform_int_distribution<int>(0, maxValue - 1)(s_Random());
}

double RuntimeUtilities::Random::GetRandomDouble() {
    // 53 random bits, so 1 itself can never come out.
    const uint64_t high = s_Random()() >> 5;
    // 27 high bits and 26 low bits make the 53; each result costs two draws.
    const uint64_t low = s_Random()() >> 6;
    return static_cast<double>(high * 67108864ULL + low) / 9007199254740992.0;
}

}  // namespace CorvaneUtility::Runtime
