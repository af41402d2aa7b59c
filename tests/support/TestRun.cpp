/*
 * Prepares the process in order before any test runs: GoogleTest takes its flags, then the thread,
 * log and random state are set, and the caller's hook comes last.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Random.h"
#include "tests/support/TestSupport.h"

namespace testing_support {

int RunAllTests(int argc, char** argv, const std::function<void()>& beforeRun) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::MainThread::BindCurrentThread();
    if (!std::getenv("HALVORAN_TEST_LOG")) engine::Log::SetEchoToStderr(false);
    engine::Random::InitState(RunSeed());
    std::printf("test seed: %u (replay with HALVORAN_SEED=%u)\n", RunSeed(), RunSeed());
    // Calling an empty std::function would throw, so the default is skipped.
    if (beforeRun) beforeRun();
    return RUN_ALL_TESTS();
}

}  // namespace testing_support
