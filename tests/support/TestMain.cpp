// Test entry: binds the main thread, keeps the log quiet on stderr unless asked,
// and prints the run's seed so a failure can be replayed with HALVORAN_SEED.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Random.h"
#include "tests/support/TestSupport.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::MainThread::BindCurrentThread();
    if (!std::getenv("HALVORAN_TEST_LOG")) engine::Log::SetEchoToStderr(false);
    engine::Random::InitState(testing_support::RunSeed());
    std::printf("test seed: %u (replay with HALVORAN_SEED=%u)\n", testing_support::RunSeed(),
                testing_support::RunSeed());
    return RUN_ALL_TESTS();
}
