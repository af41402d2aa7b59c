#include "tests/support/TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"

namespace testing_support {

uint32_t RunSeed() {
    static uint32_t seed = [] {
        if (const char* env = std::getenv("HALVORAN_SEED")) return static_cast<uint32_t>(std::strtoul(env, nullptr, 10));
        return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }();
    return seed;
}

TempDir::TempDir() {
    auto base = std::filesystem::temp_directory_path() / "halvoran-test-XXXXXX";
    std::string templ = base.string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void WorldTest::SetUp() { engine::World::Reset(); }
void WorldTest::TearDown() { engine::World::Reset(); }

void WorldTest::Frames(int frames, double dt) { engine::FrameLoop::Run(frames, dt); }

}  // namespace testing_support
