/*
 * Gives tests repeatable surroundings: a seed fixed for the whole process, random draws known in
 * advance, a throwaway folder and a world reset around each test. The generator and the world are
 * shared engine state, so Draws() and the fixture affect whatever runs next.
 */
#include "tests/support/TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "engine/io/Random.h"

namespace testing_support {

uint32_t RunSeed() {
    static uint32_t seed = [] {
        if (const char* env = std::getenv("HALVORAN_SEED"))
            return static_cast<uint32_t>(std::strtoul(env, nullptr, 10));
        return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }();
    return seed;
}

std::vector<float> Draws(uint32_t seed, int n) {
    engine::Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < n; ++i) values.push_back(engine::Random::value());
    engine::Random::InitState(seed);
    return values;
}

TempDir::TempDir() {
    auto base = std::filesystem::temp_directory_path() / "halvoran-test-XXXXXX";
    std::string templ = base.string();
    // mkdtemp() overwrites the six X characters in place, so it needs this writable copy.
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void WorldTest::SetUp() {
    engine::World::Reset();
}
void WorldTest::TearDown() {
    engine::World::Reset();
}

void WorldTest::Frames(int frames, double dt) {
    engine::FrameLoop::Run(frames, dt);
}

}  // namespace testing_support
