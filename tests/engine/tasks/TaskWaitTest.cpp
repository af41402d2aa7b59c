/*
 * Checks in which frame, and at which point of it, each kind of wait lets a coroutine go on, and
 * how cancellation ends it early. Coroutines start in the test body or in a Host's Update, then
 * the test runs ticks by hand and compares Trace, where each entry is a label followed by the
 * frame number. The first tick is frame 0. The cancellation tests run one set of checks over every
 * kind of wait, by token and by Scheduler::CancelAll, and count pending waits to show that none
 * stays registered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/DelayRealtime.h"
#include "engine/tasks/EndOfFrame.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitDestroyed.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/tasks/WaitWhile.h"
#include "tests/engine/tasks/TaskTestSupport.h"

namespace {

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::GameObject;
using engine::Scheduler;
using engine::Task;
using engine::Time;
using task_tests::Host;
using task_tests::Note;
using task_tests::Trace;

class TaskWaitTest : public task_tests::TaskTest {
protected:
    Host* MakeHost(const std::string& name = "Host") {
        return GameObject::Create(name)->AddComponent<Host>();
    }
};

// The label is taken by value because the coroutine outlives the call that started it. Resumed in
// frames 0 and 1 with label "T", it notes "T0" and "T1".
Task<void> NoteEachFrame(std::string label, int count) {
    for (int i = 0; i < count; ++i) {
        co_await engine::NextFrame();
        Note(label);
    }
}

TEST_F(TaskWaitTest, NextFrameResumesOncePerTickStartingWithTheComingOne) {
    Task<void> t = NoteEachFrame("T", 3);
    EXPECT_TRUE(Trace().empty());
    // A wait registered before a tick ends in that very tick, so the first entry is T0 and not T1.
    Frames(1);
    EXPECT_EQ(Trace(), std::vector<std::string>{"T0"});
    // Runs frames 1 to 3, one more than the task needs, to show that a finished task adds nothing.
    Frames(3);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"T0", "T1", "T2"}));
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TaskWaitTest, NextFrameAwaitedInUpdateResumesAfterUpdateOfTheNextFrameOnly) {
    Host* host = MakeHost();
    host->trace = true;
    Task<void> t;
    host->onUpdate = [&] {
        // Update runs in every frame, so the guard keeps a second task from starting in frame 1.
        if (Time::frameCount() == 0) t = NoteEachFrame("T", 1);
    };
    Frames(2);
    // The wait began during the Update of frame 0 and must not end in that frame. T1 between U1
    // and L1 shows that such waits resume after Update and before LateUpdate.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"U0", "L0", "U1", "T1", "L1"}));
}

Task<void> NoteAtEndOfFrames(int count) {
    for (int i = 0; i < count; ++i) {
        co_await engine::EndOfFrame();
        Note("E");
    }
}

TEST_F(TaskWaitTest, EndOfFrameComesAfterTheUpdatesOfTheSameFrameAndOncePerFrame) {
    Host* host = MakeHost();
    host->trace = true;
    Task<void> t;
    host->onUpdate = [&] {
        if (Time::frameCount() == 0) t = NoteAtEndOfFrames(2);
    };
    Frames(3);
    // A wait begun in Update ends in the same frame, giving E0. The next one begins at the end of
    // frame 0 and must hold until frame 1, or the loop would run twice in one frame. The count of
    // 2 is why no E2 follows.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"U0", "L0", "E0", "U1", "L1", "E1", "U2", "L2"}));
}

engine::Routine NoteRoutineNextFrame(std::string label) {
    // Gives up control until the next frame step, the routine counterpart of awaiting NextFrame.
    co_yield nullptr;
    Note(label);
}

TEST_F(TaskWaitTest, WaitersResumeInRegistrationOrderWithRoutinesFirst) {
    Host* host = MakeHost();
    Task<void> a = NoteEachFrame("A", 1);
    // Started between the two tasks but noted first: routines go before tasks, and tasks keep
    // their own order.
    engine::Routines::Start(host, NoteRoutineNextFrame("R"));
    Task<void> b = NoteEachFrame("B", 1);
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"R0", "A0", "B0"}));
}

Task<void> NoteAfterDelay(std::string label, double seconds) {
    co_await engine::Delay(seconds);
    Note(label);
}

TEST_F(TaskWaitTest, AWaitNotYetDueKeepsItsPlaceAheadOfLaterRegistrations) {
    Task<void> a = NoteAfterDelay("A", 0.5);
    Task<void> b = NoteEachFrame("B", 3);
    // The clock reads 0.25 after frame 0 and 0.5 after frame 1, so A is due in frame 1. It comes
    // before B1 because A kept its early place while B registered anew after frame 0.
    engine::FrameLoop::Run(3, 0.25);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"B0", "A1", "B1", "B2"}));
}

// The frame is written only if the wait ends normally; a wait that is pending, canceled or failed
// leaves the caller's initial value. The pointer must stay valid for as long as the task can
// resume.
Task<void> AwaitDelay(double seconds, bool realtime, int* resumedFrame) {
    if (realtime)
        co_await engine::DelayRealtime(seconds);
    else
        co_await engine::Delay(seconds);
    *resumedFrame = static_cast<int>(Time::frameCount());
}

struct DelayCase {
    const char* name;
    bool realtime;
    double seconds;
    float timeScale;
    int expectedFrame;  // -1: never within the frames run
};

// At half speed a 0.25 s frame adds 0.125 s, so a delay of 1 s takes eight frames and ends in
// frame 7; at double speed it ends in frame 1. The realtime clock ignores the scale, so 0.5 s ends
// in frame 1 even when paused. Zero and negative delays still wait for the coming tick, frame 0.
class DelayTest : public TaskWaitTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, ResumesInTheFirstFrameWhoseClockReachedTheDeadline) {
    const DelayCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    int resumed = -1;
    Task<void> t = AwaitDelay(c.seconds, c.realtime, &resumed);
    // Forty frames make 10 s of unscaled time, well past every finite deadline in the table.
    engine::FrameLoop::Run(40, 0.25);
    EXPECT_EQ(resumed, c.expectedFrame);
    EXPECT_EQ(t.IsCompleted(), c.expectedFrame >= 0);
}

// Frames of 0.25 s: after frame k the clock reads 0.25 * (k + 1) seconds.
INSTANTIATE_TEST_SUITE_P(Clocks, DelayTest,
                         testing::Values(DelayCase{"Scaled", false, 1.0, 1.0f, 3},
                                         DelayCase{"ScaledTwiceAsFast", false, 1.0, 2.0f, 1},
                                         DelayCase{"ScaledHalfSpeed", false, 1.0, 0.5f, 7},
                                         DelayCase{"ScaledPaused", false, 0.5, 0.0f, -1},
                                         DelayCase{"RealtimePaused", true, 0.5, 0.0f, 1},
                                         DelayCase{"RealtimeFast", true, 1.0, 4.0f, 3},
                                         DelayCase{"ZeroIsNextFrame", false, 0.0, 1.0f, 0},
                                         DelayCase{"NegativeIsNextFrame", true, -3.0, 1.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskWaitTest, DelaysAddUpOverManySixtiethsWithoutComingAFrameLate) {
    int resumed = -1;
    Task<void> t = AwaitDelay(1.0, false, &resumed);
    engine::FrameLoop::Run(60, 1.0 / 60.0);
    // 1/60 has no exact binary form, so sixty additions may land just below 1.0. The delay must
    // still end in the sixtieth frame, number 59, and not one later.
    EXPECT_EQ(resumed, 59);
}

// The coroutine keeps its own copy of the predicate, but whatever that captures by reference has
// to outlive the wait.
Task<void> AwaitCondition(std::function<bool()> predicate, bool whileTrue, int* resumedFrame) {
    if (whileTrue)
        co_await engine::WaitWhile(predicate);
    else
        co_await engine::WaitUntil(predicate);
    *resumedFrame = static_cast<int>(Time::frameCount());
}

TEST_F(TaskWaitTest, WaitUntilAndWaitWhileGoOnAtOnceWhenAlreadySatisfied) {
    // Starts at a value no frame can have, so the 0 expected below proves that the coroutine went
    // on before any tick.
    int until = -2;
    int whileFrame = -2;
    Task<void> a = AwaitCondition([] { return true; }, false, &until);
    Task<void> b = AwaitCondition([] { return false; }, true, &whileFrame);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompleted());
    EXPECT_EQ(until, 0);
    EXPECT_EQ(whileFrame, 0);
    // A condition that already holds must not register a wait at all.
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

TEST_F(TaskWaitTest, ConditionsAreCheckedAfterUpdateOfEachFrame) {
    Host* host = MakeHost();
    bool ready = false;
    host->onUpdate = [&] {
        // The flag changes in the Update of frame 2 and the conditions are checked after it, so
        // both tasks resume in frame 2 instead of 3.
        if (Time::frameCount() == 2) ready = true;
    };
    int until = -1;
    int whileFrame = -1;
    Task<void> a = AwaitCondition([&] { return ready; }, false, &until);
    Task<void> b = AwaitCondition([&] { return !ready; }, true, &whileFrame);
    Frames(4);
    EXPECT_EQ(until, 2);
    EXPECT_EQ(whileFrame, 2);
}

TEST_F(TaskWaitTest, AThrowingConditionFaultsTheWaitingTask) {
    int calls = 0;
    int resumed = -1;
    Task<void> t = AwaitCondition(
        [&]() -> bool {
            // The first call is the check made when the wait begins and has to return false, or
            // nothing would be registered. The second call comes in the tick, and its exception is
            // thrown at the co_await, so the frame is never recorded and the loop sees no
            // exception.
            if (++calls > 1) throw std::runtime_error("predicate");
            return false;
        },
        false, &resumed);
    EXPECT_NO_THROW(Frames(1));
    ASSERT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), std::runtime_error);
    EXPECT_EQ(resumed, -1);
}

Task<void> AwaitDestroyed(GameObject* go, CancellationToken token = {}) {
    co_await engine::WaitDestroyed(go, token);
    Note("D");
}

TEST_F(TaskWaitTest, WaitDestroyedResumesWhenTheObjectIsTornDown) {
    GameObject* go = GameObject::Create("Target");
    Task<void> t = AwaitDestroyed(go);
    Frames(2);
    EXPECT_FALSE(t.IsCompleted());
    // Two ticks have run, so the counter stands at 2. D2 therefore fits a resume at Destroy as
    // well as one in the tick that follows; the test does not tell them apart.
    GameObject::Destroy(go);
    Frames(1);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(Trace(), std::vector<std::string>{"D2"});
}

TEST_F(TaskWaitTest, WaitDestroyedIsImmediateForAGoneObject) {
    GameObject* go = GameObject::Create("Target");
    // No tick follows, so an object counts as gone from the Destroy call on. A null pointer is
    // treated the same way.
    GameObject::Destroy(go);
    EXPECT_TRUE(AwaitDestroyed(go).IsCompleted());
    EXPECT_TRUE(AwaitDestroyed(nullptr).IsCompleted());
}

// Every kind of wait, so that cancellation is checked for each.
struct WaitKindCase {
    const char* name;
    // One signature serves all kinds; starters that need no object ignore the second argument.
    std::function<Task<void>(CancellationToken, GameObject*)> start;
};

Task<void> AwaitNextFrame(CancellationToken token) {
    co_await engine::NextFrame(token);
}
Task<void> AwaitEndOfFrame(CancellationToken token) {
    co_await engine::EndOfFrame(token);
}
Task<void> AwaitLongDelay(CancellationToken token) {
    // Long enough that the deadline cannot be what ends the wait in these tests.
    co_await engine::Delay(100, token);
}
Task<void> AwaitLongRealtime(CancellationToken token) {
    co_await engine::DelayRealtime(100, token);
}
Task<void> AwaitNever(CancellationToken token) {
    co_await engine::WaitUntil([] { return false; }, token);
}

// WaitDestroyed is the one entry that uses the object, and its coroutine is the one that writes to
// Trace if it resumes normally.
const WaitKindCase kWaitKinds[] = {
    {"NextFrame", [](CancellationToken t, GameObject*) { return AwaitNextFrame(t); }},
    {"EndOfFrame", [](CancellationToken t, GameObject*) { return AwaitEndOfFrame(t); }},
    {"Delay", [](CancellationToken t, GameObject*) { return AwaitLongDelay(t); }},
    {"DelayRealtime", [](CancellationToken t, GameObject*) { return AwaitLongRealtime(t); }},
    {"WaitUntil", [](CancellationToken t, GameObject*) { return AwaitNever(t); }},
    {"WaitDestroyed", [](CancellationToken t, GameObject* go) { return AwaitDestroyed(go, t); }},
};

class CancelWaitTest : public TaskWaitTest, public testing::WithParamInterface<WaitKindCase> {};

TEST_P(CancelWaitTest, ATokenCancelledBeforehandEndsTheWaitAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    // With the token already canceled the wait throws at its co_await, so the task is over when
    // start returns and the scheduler never holds it.
    Task<void> t = GetParam().start(source.Token(), GameObject::Create("Target"));
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_THROW(t.Result(), engine::OperationCanceledException);
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

TEST_P(CancelWaitTest, CancellingDuringTheWaitResumesTheTaskAtOnce) {
    CancellationTokenSource source;
    GameObject* target = GameObject::Create("Target");
    Task<void> t = GetParam().start(source.Token(), target);
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_EQ(Scheduler::PendingCount(), 1u);
    // The task resumes inside this call, with no tick, and its wait is taken off the scheduler.
    source.Cancel();
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
    // The wait left nothing behind that a later frame or destroy could reach.
    GameObject::Destroy(target);
    // A callback left on the destroyed target, or a wait left in the scheduler, would show up
    // here, for WaitDestroyed as a "D" entry.
    Frames(2);
    EXPECT_TRUE(Trace().empty());
}

TEST_P(CancelWaitTest, SchedulerCancelAllResumesTheTaskCancelled) {
    // The empty token has no source behind it, so CancelAll is what ends the wait.
    Task<void> t = GetParam().start({}, GameObject::Create("Target"));
    Scheduler::CancelAll();
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

// gtest appends these names to the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Waits, CancelWaitTest, testing::ValuesIn(kWaitKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Swallows each cancellation and waits again, three times in all, to show that cancellation is an
// ordinary exception which does not stop the coroutine by itself.
Task<int> CountCancellations(CancellationToken token) {
    int canceled = 0;
    for (int i = 0; i < 3; ++i) {
        try {
            co_await engine::Delay(10, token);
        } catch (const engine::OperationCanceledException&) {
            ++canceled;
        }
    }
    co_return canceled;
}

TEST_F(TaskWaitTest, ACaughtCancellationLetsTheTaskGoOn) {
    CancellationTokenSource source;
    Task<int> t = CountCancellations(source.Token());
    // One call gives three cancellations: the first ends the pending delay, and the next two
    // delays find the token already canceled and throw at once.
    source.Cancel();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 3);
}

TEST_F(TaskWaitTest, CancelAllRepeatsUntilTasksThatWaitAgainAreDone) {
    Task<int> t = CountCancellations({});
    // Without a token each further delay registers a new wait, so a single pass would leave the
    // task pending after one cancellation. CancelAll has to go on until nothing is left.
    Scheduler::CancelAll();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 3);
}

TEST_F(TaskWaitTest, CancellingFromAWorkerThreadResumesOnTheMainThreadDuringATick) {
    CancellationTokenSource source;
    Task<void> t = AwaitLongDelay(source.Token());
    // The lambda is mutable because Cancel changes the captured copy, which shares its state with
    // the original.
    std::thread worker([source]() mutable { source.Cancel(); });
    worker.join();
    // The request is visible at once, while the waiting task resumes only when the main thread
    // runs its next tick.
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_FALSE(t.IsCompleted());
    Frames(1);
    EXPECT_TRUE(t.IsCanceled());
}

// The marker is built before the wait, so it counts this frame while suspended. A cancellation
// thrown at the co_await destroys the marker and skips the Note.
Task<void> HoldAndWait(int* live, int kind) {
    task_tests::FrameMarker marker(*live);
    if (kind == 0) co_await engine::NextFrame();
    if (kind == 1) co_await engine::EndOfFrame();
    if (kind == 2) co_await engine::Delay(1000);
    if (kind == 3) co_await engine::WaitUntil([] { return false; });
    Note("never");
}

// Adds a second frame that waits on a task instead of the scheduler, so it can unwind only if the
// cancellation travels through the inner task.
Task<void> AwaitOther(Task<void> other, int* live) {
    task_tests::FrameMarker marker(*live);
    co_await other;
    Note("never");
}

TEST_F(TaskWaitTest, WorldResetCancelsEveryWaitSoThatAllFramesUnwind) {
    int live = 0;
    for (int kind = 0; kind < 4; ++kind) AwaitOther(HoldAndWait(&live, kind), &live).Forget();
    GameObject* go = GameObject::Create("Target");
    AwaitDestroyed(go).Forget();
    // Four kinds with two marked frames each make 8. The scheduler holds 5 waits: the four inner
    // ones and WaitDestroyed, whose coroutine has no marker.
    EXPECT_EQ(live, 8);
    EXPECT_EQ(Scheduler::PendingCount(), 5u);
    engine::World::Reset();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
    // No tick has run, so a coroutine that got past its wait would have noted "never0".
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "never0"), 0);
}

}  // namespace
