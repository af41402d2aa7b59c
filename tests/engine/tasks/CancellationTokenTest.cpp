/*
 * Checks how cancellation travels from a source through its tokens to registered callbacks. A
 * token reads the state of the source it came from, and a registration is the handle that can
 * withdraw one callback. Cancelling on the test's thread runs the callbacks inside the call, while
 * cancelling from a worker only sets the flag and leaves the callbacks for the next tick.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "tests/engine/tasks/TaskTestSupport.h"

namespace {

using engine::CancellationRegistration;
using engine::CancellationToken;
using engine::CancellationTokenSource;

class CancellationTokenTest : public task_tests::TaskTest {};

TEST_F(CancellationTokenTest, ADefaultTokenNeverCancels) {
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(none.Register([] {}).IsRegistered());
}

TEST_F(CancellationTokenTest, CallbacksRunOnceInRegistrationOrderUnlessDisposed) {
    CancellationTokenSource source;
    std::vector<int> ran;
    // The returned registration is dropped here, yet callback 1 still runs, so letting go of a
    // registration does not withdraw its callback; that takes Dispose.
    source.Token().Register([&] { ran.push_back(1); });
    CancellationRegistration second = source.Token().Register([&] { ran.push_back(2); });
    source.Token().Register([&] { ran.push_back(3); });
    second.Dispose();
    source.Cancel();
    // A second Cancel must be a no-op, otherwise the list would read 1, 3, 1, 3.
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), engine::OperationCanceledException);
}

TEST_F(CancellationTokenTest, RegisteringOnACancelledTokenRunsTheCallbackAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    int ran = 0;
    CancellationRegistration r = source.Token().Register([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(r.IsRegistered());
}

TEST_F(CancellationTokenTest, ACallbackMayDisposeALaterOne) {
    CancellationTokenSource source;
    CancellationRegistration later;
    int laterRan = 0;
    // Captured by reference because the registration is assigned only on the next line. Callbacks
    // run in registration order, so this one gets to dispose the other before its turn.
    source.Token().Register([&] { later.Dispose(); });
    later = source.Token().Register([&] { ++laterRan; });
    source.Cancel();
    EXPECT_EQ(laterRan, 0);
}

TEST_F(CancellationTokenTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    engine::LogCapture log;
    CancellationTokenSource source;
    int ran = 0;
    source.Token().Register([] { throw std::runtime_error("callback broke"); });
    source.Token().Register([&] { ++ran; });
    EXPECT_NO_THROW(source.Cancel());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "cancellation callback: callback broke"));
}

TEST_F(CancellationTokenTest, CancelFromAWorkerRunsCallbacksOnTheMainThreadDuringATick) {
    CancellationTokenSource source;
    std::thread::id ranOn;
    source.Token().Register([&] { ranOn = std::this_thread::get_id(); });
    // The worker cancels its own copy of the source, and the original sees the request, so copies
    // share one state.
    std::thread worker([source]() mutable { source.Cancel(); });
    worker.join();
    EXPECT_TRUE(source.IsCancellationRequested());
    // A default id stands for no thread: the callback has not run yet, not even on the worker.
    EXPECT_EQ(ranOn, std::thread::id());
    Frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
