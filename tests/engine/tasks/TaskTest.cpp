/*
 * Checks how a Task starts, completes, fails and reports, using TaskCompletionSource as a gate
 * that the test opens by hand. A typical test starts a small coroutine on a gate, checks the state
 * while it is suspended, sets the gate, then checks the result, the shared Trace and the captured
 * log. Setting a gate on the main thread runs the waiting coroutines inside that call, so checks
 * can follow directly; after a set from a worker thread a tick must run first. Scope matters in
 * the log tests, because a failure nobody observed is reported when the last handle to its task
 * goes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/tasks/Detached.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WhenAll.h"
#include "tests/engine/tasks/TaskTestSupport.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Task;
using engine::TaskCompletionSource;
using task_tests::Trace;

// The base fixture empties Trace before each test and checks, once the world is torn down, that no
// scheduler wait is still pending.
class TaskBasicsTest : public task_tests::TaskTest {};

// The task is taken by value so that the coroutine frame owns a handle to it while suspended.
Task<int> Twice(Task<int> input) {
    Trace().push_back("twice begins");
    int v = co_await input;
    Trace().push_back("twice got " + std::to_string(v));
    co_return v * 2;
}

Task<int> PlusOne(Task<int> input) {
    // co_await binds tighter than +, so the 1 is added to the awaited value: an input of 20 gives
    // 20 * 2 + 1 = 41.
    co_return co_await Twice(input) + 1;
}

TEST_F(TaskBasicsTest, RunsSynchronouslyUntilItsFirstWaitThenResumesWithTheValue) {
    TaskCompletionSource<int> source;
    Task<int> t = PlusOne(source.Task());
    // The line is there already because both coroutines ran inside the PlusOne call, up to the
    // wait on the unset source.
    EXPECT_EQ(Trace(), std::vector<std::string>{"twice begins"});
    EXPECT_FALSE(t.IsCompleted());
    // Result() does not wait for a value; asking a pending task for one is a logic error.
    EXPECT_THROW(t.Result(), std::logic_error);

    // Resumes Twice, whose completion in turn resumes PlusOne, all before SetResult returns. No
    // tick is needed.
    source.SetResult(20);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(t.IsFaulted());
    EXPECT_EQ(t.Result(), 41);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"twice begins", "twice got 20"}));
}

TEST_F(TaskBasicsTest, ATaskWithNoWaitIsCompleteWhenItReturns) {
    // The inner task is complete before PlusOne sees it, so neither co_await suspends and the
    // value is 1 * 2 + 1 = 3.
    Task<int> t = PlusOne([]() -> Task<int> { co_return 1; }());
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 3);
}

Task<void> AppendAfter(Task<void> gate, std::string what) {
    co_await gate;
    Trace().push_back(what);
}

TEST_F(TaskBasicsTest, DroppingEveryCopyNeitherCancelsNorStopsTheWork) {
    TaskCompletionSource<> source;
    {
        // Both handles die at the end of the block while the gate is still unset. The suspended
        // coroutine must survive that and run when the gate opens.
        Task<void> t = AppendAfter(source.Task(), "ran");
        Task<void> copy = t;
    }
    source.SetResult();
    EXPECT_EQ(Trace(), std::vector<std::string>{"ran"});
}

TEST_F(TaskBasicsTest, SeveralAwaitersOfOneTaskResumeInTheOrderTheyStartedWaiting) {
    TaskCompletionSource<> source;
    Task<void> shared = source.Task();
    // Each call runs as far as its co_await before it returns, so the order of the calls is the
    // order of waiting.
    Task<void> a = AppendAfter(shared, "a");
    Task<void> b = AppendAfter(shared, "b");
    Task<void> c = AppendAfter(shared, "c");
    source.SetResult();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
}

// The co_await makes this a coroutine, so the exception is stored in the returned task instead of
// leaving through whoever opened the gate.
Task<int> ThrowAfter(Task<void> gate, std::string message) {
    co_await gate;
    throw std::runtime_error(message);
}

// Turns the outcome into text, so that a test can tell a rethrown failure from a normal
// completion. Exceptions other than std::runtime_error pass on into the returned task.
Task<std::string> CatchFrom(Task<int> inner) {
    try {
        co_await inner;
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

TEST_F(TaskBasicsTest, AnAwaitedFailureIsRethrownToTheAwaiterAndNotLogged) {
    LogCapture log;
    {
        TaskCompletionSource<> gate;
        Task<std::string> outer = CatchFrom(ThrowAfter(gate.Task(), "boom"));
        gate.SetResult();
        EXPECT_EQ(outer.Result(), "caught boom");
    }
    // Checked after the block, once the tasks are gone, since that is when an unobserved failure
    // would be logged.
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << log.Dump();
}

Task<int> ThrowAtOnce() {
    throw std::runtime_error("early");
    // Never reached, but its presence makes the function a coroutine. Without it the throw would
    // leave the call itself and the EXPECT_NO_THROW below would fail.
    co_return 0;
}

TEST_F(TaskBasicsTest, AFailureBeforeTheFirstWaitLandsInTheTask) {
    Task<int> t;
    EXPECT_NO_THROW(t = ThrowAtOnce());
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), std::runtime_error);
}

// How a test observes a faulted task, and the error lines expected once it is gone.
struct ObserveCase {
    const char* name;
    // A plain function pointer is enough because the observers capture nothing.
    void (*observe)(const Task<int>&);
    std::vector<std::string> errors;
};

class UnobservedFailureTest : public task_tests::TaskTest, public testing::WithParamInterface<ObserveCase> {};

TEST_P(UnobservedFailureTest, IsLoggedExactlyOnceUnlessObserved) {
    const ObserveCase& c = GetParam();
    LogCapture log;
    {
        TaskCompletionSource<> gate;
        Task<int> t = ThrowAfter(gate.Task(), "boom");
        gate.SetResult();
        // Asking IsFaulted() does not count as observing: the Nobody case passes through here too
        // and still expects its error line.
        ASSERT_TRUE(t.IsFaulted());
        c.observe(t);
    }
    // Compares the whole list of error lines rather than looking for one, so a duplicate or an
    // extra line fails the test as well.
    std::vector<std::string> errors;
    for (auto& line : log.Lines())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, c.errors);
}

// Reading Result or Exception, or awaiting the task, counts as observing and leaves the log
// without errors. Forget reports the failure itself, as "unhandled" instead of "unobserved", and a
// second Forget adds nothing. In the Awaited case CatchFrom swallows the exception, so forgetting
// its own task has no failure to report.
INSTANTIATE_TEST_SUITE_P(
    Observers, UnobservedFailureTest,
    testing::Values(
        ObserveCase{"Nobody", [](const Task<int>&) {}, {"unobserved task exception: boom"}},
        ObserveCase{"Result", [](const Task<int>& t) { EXPECT_THROW(t.Result(), std::runtime_error); }, {}},
        ObserveCase{"Exception", [](const Task<int>& t) { EXPECT_TRUE(t.Exception()); }, {}},
        ObserveCase{"Awaited", [](const Task<int>& t) { CatchFrom(t).Forget(); }, {}},
        ObserveCase{"Forgotten", [](const Task<int>& t) { t.Forget(); }, {"unhandled task exception: boom"}},
        ObserveCase{"ForgottenTwice",
                    [](const Task<int>& t) {
                        t.Forget();
                        t.Forget();
                    },
                    {"unhandled task exception: boom"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskBasicsTest, AForgottenTaskLogsItsFailureWhenItFailsLater) {
    LogCapture log;
    TaskCompletionSource<> gate;
    Task<int> t = ThrowAfter(gate.Task(), "late");
    // Forget is called while the task is still pending, so the report has to wait for the failure,
    // which happens inside SetResult below.
    t.Forget();
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    gate.SetResult();
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "unhandled task exception: late"));
    // Dropping the last handle must not add an "unobserved" line to the failure already reported.
    t = {};
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
}

TEST_F(TaskBasicsTest, AForgottenCancellationIsLoggedAtDebugLevelOnly) {
    LogCapture log;
    TaskCompletionSource<> gate;
    Task<int> t = ThrowAfter(gate.Task(), "never");
    t.Forget();
    // The cancellation is thrown at the co_await inside ThrowAfter, so its own throw of "never" is
    // not reached and the task ends canceled, not faulted.
    gate.SetCanceled();
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "task canceled: The operation was canceled."));
    t = {};
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << log.Dump();
}

// The callers keep no handle to this coroutine, so an exception leaving its body can be seen only
// in the log.
engine::Detached FireAndForget(Task<void> gate, bool cancel) {
    co_await gate;
    if (cancel) throw engine::OperationCanceledException();
    throw std::runtime_error("detached boom");
}

TEST_F(TaskBasicsTest, ADetachedCoroutineLogsAtItsEdge) {
    LogCapture log;
    TaskCompletionSource<> failGate;
    TaskCompletionSource<> cancelGate;
    FireAndForget(failGate.Task(), false);
    FireAndForget(cancelGate.Task(), true);
    // The coroutine throws while it is being resumed inside this call, and the exception must not
    // reach the code that set the gate.
    EXPECT_NO_THROW(failGate.SetResult());
    EXPECT_NO_THROW(cancelGate.SetResult());
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "unhandled task exception: detached boom"));
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "task canceled: The operation was canceled."));
}

TEST_F(TaskBasicsTest, AFailingTaskResumedByTheFrameLoopStaysInsideIt) {
    LogCapture log;
    auto failLater = []() -> Task<void> {
        co_await engine::NextFrame();
        throw std::runtime_error("in frame");
    };
    failLater().Forget();
    // The first tick resumes the coroutine, which throws; the second shows that the loop still
    // runs afterwards.
    EXPECT_NO_THROW(Frames(2));
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "unhandled task exception: in frame"));
}

class CompletionSourceTest : public task_tests::TaskTest {};

TEST_F(CompletionSourceTest, OnlyTheFirstOutcomeCounts) {
    TaskCompletionSource<int> source;
    // The first call settles the source. Later Try calls return false, the plain setter throws,
    // and the value stays 1.
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_THROW(source.SetResult(3), std::logic_error);
    EXPECT_EQ(source.Task().Result(), 1);
}

TEST_F(CompletionSourceTest, ExceptionAndCancellationReachTheAwaiter) {
    TaskCompletionSource<int> failing;
    TaskCompletionSource<int> canceled;
    Task<std::string> a = CatchFrom(failing.Task());
    // CatchFrom handles std::runtime_error, so the canceled source needs an awaiter that catches
    // the cancellation type.
    auto awaitCanceled = [](Task<int> t) -> Task<std::string> {
        try {
            co_await t;
        } catch (const engine::OperationCanceledException&) {
            co_return "canceled";
        }
        co_return "completed";
    };
    Task<std::string> b = awaitCanceled(canceled.Task());
    failing.SetException(std::make_exception_ptr(std::runtime_error("bad")));
    canceled.SetCanceled();
    EXPECT_TRUE(failing.Task().IsFaulted());
    EXPECT_TRUE(canceled.Task().IsCanceled());
    EXPECT_EQ(a.Result(), "caught bad");
    EXPECT_EQ(b.Result(), "canceled");
}

TEST_F(CompletionSourceTest, TheLastSourceDroppedUnsetCancelsItsTask) {
    Task<int> t;
    {
        TaskCompletionSource<int> source;
        // Copies share one outcome, so the task is canceled when the last of them goes, not when
        // the first does.
        TaskCompletionSource<int> copy = source;
        t = source.Task();
    }
    EXPECT_TRUE(t.IsCanceled());
}

TEST_F(CompletionSourceTest, SetFromAWorkerThreadResumesOnTheMainThreadDuringATick) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    auto awaitIt = [](Task<int> t, std::thread::id* where) -> Task<int> {
        int v = co_await t;
        *where = std::this_thread::get_id();
        co_return v;
    };
    Task<int> t = awaitIt(source.Task(), &resumedOn);
    // The worker holds its own copy of the source. Destroying that copy cancels nothing, as the
    // outcome is set by then and the original is still alive.
    std::thread worker([source] { source.SetResult(7); });
    worker.join();
    // The value was set, but the awaiter has not run: its resumption is queued for the main
    // thread, as the single pending entry below shows.
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_EQ(engine::MainThread::Pending(), 1u);
    Frames(1);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 7);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

// Which of the eight values wins depends on thread timing, so the test checks the number of
// winners and not the result.
TEST_F(CompletionSourceTest, ManyWorkersRacingForOneSourceSetItOnce) {
    TaskCompletionSource<int> source;
    std::atomic<int> winners{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 8; ++i)
        workers.emplace_back([source, i, &winners] {
            if (source.TrySetResult(i)) ++winners;
        });
    for (auto& w : workers) w.join();
    Frames(1);
    EXPECT_EQ(winners.load(), 1);
    EXPECT_TRUE(source.Task().IsCompleted());
}

class WhenAllTest : public task_tests::TaskTest {};

TEST_F(WhenAllTest, GivesEveryValueInListOrderOnceTheLastCompletes) {
    // Sizing the vector this way constructs three separate sources. Copies of one source would
    // share a single outcome.
    std::vector<TaskCompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks;
    for (auto& s : sources) tasks.push_back(s.Task());
    Task<std::vector<int>> all = engine::WhenAll(tasks);
    // Completion order is 2, 0, 1, while the values must come out in list order: 10, 20, 30.
    sources[2].SetResult(30);
    sources[0].SetResult(10);
    EXPECT_FALSE(all.IsCompleted());
    sources[1].SetResult(20);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30}));
}

TEST_F(WhenAllTest, WaitsForAllThenRethrowsTheFirstFailureInListOrder) {
    LogCapture log;
    {
        std::vector<TaskCompletionSource<int>> sources(3);
        Task<std::vector<int>> all =
            engine::WhenAll(std::vector<Task<int>>{sources[0].Task(), sources[1].Task(), sources[2].Task()});
        // The third task fails first in time, yet "second" must be rethrown because it comes
        // earlier in the list. Neither failure ends the wait while the first task is still
        // pending.
        sources[2].SetException(std::make_exception_ptr(std::runtime_error("third")));
        sources[1].SetException(std::make_exception_ptr(std::runtime_error("second")));
        EXPECT_FALSE(all.IsCompleted());
        sources[0].SetResult(1);
        ASSERT_TRUE(all.IsFaulted());
        try {
            all.Result();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "second");
        }
    }
    // The "third" failure is never rethrown, but WhenAll has observed it, so it must not be logged
    // when its task goes.
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << log.Dump();
}

TEST_F(WhenAllTest, IsCanceledWhenATaskIsCanceledAndNoneFailed) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    Task<void> all = engine::WhenAll(a.Task(), b.Task());
    // Like a failure, a cancellation does not cut the wait short; the combined task ends once b is
    // set too.
    a.SetCanceled();
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult();
    EXPECT_TRUE(all.IsCanceled());
}

TEST_F(WhenAllTest, OfNothingIsCompleteAtOnce) {
    // With nothing to wait for, no later event could complete the task, so it has to be complete
    // on return.
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<int>>{}).IsCompleted());
    EXPECT_TRUE(engine::WhenAll().IsCompleted());
}

}  // namespace
