#pragma once
// Shared test helpers: a fixture that starts from an empty world with a fixed
// clock, a temporary data folder, and the seed every test run prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A test binary's run: binds the main thread, keeps the log quiet on stderr unless HALVORAN_TEST_LOG is
// set, seeds the engine's random numbers and prints the seed so a failure can be replayed with
// HALVORAN_SEED; `beforeRun` installs what the binary adds (listeners) before the tests run.
int RunAllTests(int argc, char** argv, const std::function<void()>& beforeRun = {});

// The seed of this test run (from HALVORAN_SEED or the clock), printed once at start.
uint32_t RunSeed();

// The next n draws of the engine's random numbers for seed; the generator is seeded again after, so the
// code under test sees exactly these draws.
std::vector<float> Draws(uint32_t seed, int n);

// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Empty world before and after each test; frames are stepped by hand.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs `frames` frames of `dt` seconds.
    static void Frames(int frames, double dt = 1.0 / 60.0);
};

}  // namespace testing_support
