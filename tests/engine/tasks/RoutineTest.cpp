/*
 * Drives coroutine routines through a frame loop and compares the notes they leave with the
 * expected order. Starting a routine on a host runs its first step at once; what it yields then
 * decides when the scheduler resumes it: next frame, end of frame, a deadline, a condition or a
 * nested routine. A routine ends by finishing, throwing, being stopped or losing its active host,
 * and the tests check both its handle and whether its coroutine frame was freed. Notes carry the
 * frame number, which is still 0 during the first tick, so a first step and its first resumption
 * can both read 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Scheduler.h"
#include "tests/engine/tasks/TaskTestSupport.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Routine;
using engine::RoutineHandle;
using engine::Routines;
using engine::Time;
using task_tests::FrameMarker;
using task_tests::Host;
using task_tests::Note;
using task_tests::Trace;

class RoutineTest : public task_tests::TaskTest {
protected:
    // The component comes back, not the object, because routines are started on a component and
    // end with it.
    Host* MakeHost(const std::string& name = "Host", GameObject* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Host>();
    }
};

// Notes the label once per step for count steps, then notes the end in one more step. With count 2
// it needs two resumptions after Start. When live is given, it counts the coroutine frames that
// still exist, which lets a test see that a stopped routine was really destroyed.
Routine EveryFrame(std::string label, int count, int* live = nullptr) {
    // Stands in when no counter is passed. It is declared before the marker, so it is destroyed
    // after it and the marker's reference stays valid to the end.
    int unused = 0;
    FrameMarker marker(live ? *live : unused);
    for (int i = 0; i < count; ++i) {
        Note(label);
        co_yield nullptr;
    }
    // Reached only by running to completion; a routine destroyed while suspended leaves no end
    // note.
    Note(label + "end");
}

TEST_F(RoutineTest, TheFirstStepRunsInsideStartAndLaterOnesOncePerFrame) {
    Host* host = MakeHost();
    RoutineHandle h = Routines::Start(host, EveryFrame("R", 2));
    EXPECT_EQ(Trace(), std::vector<std::string>{"R0"});
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"R0", "R0"}));
    Frames(1);
    // The second tick is frame 1, so the label "Rend" is noted as "Rend1".
    EXPECT_EQ(Trace(), (std::vector<std::string>{"R0", "R0", "Rend1"}));
    EXPECT_FALSE(h.IsRunning());
    // A finished routine must leave nothing queued in the scheduler.
    EXPECT_EQ(engine::Scheduler::PendingCount(), 0u);
}

TEST_F(RoutineTest, YieldingInUpdateResumesInTheNextFrameAfterUpdate) {
    Host* host = MakeHost();
    host->trace = true;
    host->onUpdate = [&] {
        // Starting from Update puts R0 between U0 and L0. The resumption has to wait for frame 1
        // even though frame 0 is still in progress, and it falls between Update and LateUpdate.
        if (Time::frameCount() == 0) Routines::Start(host, EveryFrame("R", 1));
    };
    Frames(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"U0", "R0", "L0", "U1", "Rend1", "L1"}));
}

Routine Waits() {
    co_yield engine::NextFrameWait{};
    Note("next");
    co_yield engine::WaitForEndOfFrame{};
    Note("end");
    // Yielded while the end-of-frame step of frame 0 is running, so it must wait for the end of
    // frame 1 and not complete again in the same frame.
    co_yield engine::WaitForEndOfFrame{};
    Note("end");
}

TEST_F(RoutineTest, EndOfFrameWaitsComeAfterLateUpdate) {
    Host* host = MakeHost();
    host->trace = true;
    Routines::Start(host, Waits());
    // The third frame shows only U2 and L2, since the routine finished at the end of frame 1.
    Frames(3);
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"U0", "next0", "L0", "end0", "U1", "L1", "end1", "U2", "L2"}));
}

// The label is copied into the coroutine frame, but the wait is held by reference, so the caller's
// object must outlive every suspension. The test passes a static one for that reason.
Routine TimedLoop(std::string label, const engine::WaitForSeconds& wait, int count) {
    for (int i = 0; i < count; ++i) {
        co_yield wait;
        // Cuts the six decimals of to_string down to two, so 0.500000 becomes 0.50; this holds for
        // times below 10.
        Trace().push_back(label + "@" + std::to_string(Time::time()).substr(0, 4));
    }
}

// A wait object holds a duration, not a deadline, so two routines can share it. A yields at 0 and
// wakes at 0.50, B yields at 0.25 and wakes at 0.75, and each then waits another half second from
// its own wake-up.
TEST_F(RoutineTest, ASharedWaitConstantTakesItsDeadlineWhenYielded) {
    static const engine::WaitForSeconds kHalfSecond(0.5f);
    Host* host = MakeHost();
    Routines::Start(host, TimedLoop("A", kHalfSecond, 2));
    engine::FrameLoop::Tick(0.25);
    Routines::Start(host, TimedLoop("B", kHalfSecond, 2));
    engine::FrameLoop::Run(6, 0.25);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A@0.50", "B@0.75", "A@1.00", "B@1.25"}));
}

Routine ScaledAndReal(int* scaled, int* real) {
    static const engine::WaitForSeconds kScaled(1);
    static const engine::WaitForSecondsRealtime kReal(1);
    co_yield kScaled;
    ++*scaled;
    co_yield kReal;
    ++*real;
}

Routine RealOnly(int* real) {
    co_yield engine::WaitForSecondsRealtime(1);
    ++*real;
}

TEST_F(RoutineTest, ScaledWaitsStopWhileTimeIsPausedAndRealtimeWaitsDoNot) {
    Host* host = MakeHost();
    int scaled = 0;
    int real = 0;
    // Must come before the starts, so that scaled time stands still from the first yield on.
    Time::SetTimeScale(0);
    Routines::Start(host, ScaledAndReal(&scaled, &real));
    Routines::Start(host, RealOnly(&real));
    // Ten real seconds pass. RealOnly finishes, while the other routine is still held at its
    // scaled wait and has not reached its realtime one.
    engine::FrameLoop::Run(20, 0.5);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    // Two seconds at 0.5 per tick: the scaled wait takes the first two ticks, and the realtime
    // wait, which starts only then, takes the other two. Fewer ticks would leave real at 1.
    engine::FrameLoop::Run(4, 0.5);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 2);
}

Routine UntilAndWhile(const bool* flag) {
    co_yield engine::WaitUntil([flag] { return *flag; });
    Note("until");
    co_yield engine::WaitWhile([flag] { return *flag; });
    Note("while");
}

TEST_F(RoutineTest, ConditionWaitsAreTriedAtOnceAndThenEachFrame) {
    Host* host = MakeHost();
    bool flag = true;
    Routines::Start(host, UntilAndWhile(&flag));
    // The flag is already true, so the first wait passes inside Start without costing a frame. The
    // second wait then holds for as long as the flag stays true.
    EXPECT_EQ(Trace(), std::vector<std::string>{"until0"});
    Frames(2);
    flag = false;
    // Frames 0 and 1 went by with the flag set, so this tick is frame 2 and gives "while2".
    Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"until0", "while2"}));
}

TEST_F(RoutineTest, StartingOnAHostThatIsNotActiveAndEnabledWarnsAndRunsNothing) {
    struct Case {
        const char* name;
        void (*prepare)(Host*);
    };
    const Case cases[] = {
        {"inactive object", [](Host* h) { h->gameObject()->SetActive(false); }},
        {"inactive parent", [](Host* h) { h->gameObject()->parent()->SetActive(false); }},
        {"disabled component", [](Host* h) { h->SetEnabled(false); }},
        {"destroyed object", [](Host* h) { GameObject::Destroy(h->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace().clear();
        Host* host = MakeHost("Child", GameObject::Create("Parent"));
        c.prepare(host);
        // Created after the host is prepared, so the capture covers the start itself.
        LogCapture log;
        RoutineHandle h = Routines::Start(host, EveryFrame("R", 1));
        EXPECT_FALSE(h.IsRunning());
        EXPECT_TRUE(Trace().empty());
        // A destroyed object no longer has a path to report, so the message names just the
        // component type. The std::string on the right makes this compare text, not pointers.
        std::string path = c.name == std::string("destroyed object") ? "Host" : "Host on Parent/Child";
        EXPECT_TRUE(
            log.HasExact(LogLevel::Warning, "routine not started: " + path + " is inactive or disabled"))
            << log.Dump();
    }
    // One tick confirms that the refused routines were not queued for later either.
    Frames(1);
    EXPECT_TRUE(Trace().empty());
}

TEST_F(RoutineTest, StartingWithoutAHostWarns) {
    LogCapture log;
    EXPECT_FALSE(Routines::Start(nullptr, EveryFrame("R", 1)).IsRunning());
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "routine not started: no host"));
    EXPECT_TRUE(Trace().empty());
}

TEST_F(RoutineTest, ARoutineEndsWithItsHostAndItsFramesAreFreed) {
    struct Case {
        const char* name;
        void (*end)(Host*);
    };
    const Case cases[] = {
        {"destroyed", [](Host* h) { GameObject::Destroy(h->gameObject()); }},
        {"deactivated", [](Host* h) { h->gameObject()->SetActive(false); }},
        {"parent deactivated", [](Host* h) { h->gameObject()->parent()->SetActive(false); }},
        {"disabled", [](Host* h) { h->SetEnabled(false); }},
        {"disabled and enabled again",
         [](Host* h) {
             // Disabling ends the routine for good; enabling again in the same frame must not
             // revive it.
             h->SetEnabled(false);
             h->SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also returns the frame count to 0, without which the expected "R0" notes would fail from
        // the second case on.
        engine::World::Reset();
        Trace().clear();
        int live = 0;
        Host* host = MakeHost("Child", GameObject::Create("Parent"));
        RoutineHandle h = Routines::Start(host, EveryFrame("R", 100, &live));
        Frames(1);
        c.end(host);
        // The handle reports the end straight away, before another tick. The frames that follow
        // show that no step runs afterwards.
        EXPECT_FALSE(h.IsRunning());
        Frames(2);
        EXPECT_EQ(Trace(), (std::vector<std::string>{"R0", "R0"}));
        EXPECT_EQ(live, 0);
        EXPECT_EQ(engine::Scheduler::PendingCount(), 0u);
    }
}

Routine Child(std::string label, int frames, int* live) {
    FrameMarker marker(*live);
    Note(label + "+");
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    Note(label + "-");
}

// A takes no frames, so its whole run fits inside the parent's current step. B suspends twice and
// holds the parent back with it.
Routine Parent(int* live) {
    FrameMarker marker(*live);
    Note("P+");
    co_yield Child("A", 0, live);
    Note("P");
    co_yield Child("B", 2, live);
    Note("P-");
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndBeforeItsParentGoesOn) {
    Host* host = MakeHost();
    int live = 0;
    RoutineHandle h = Routines::Start(host, Parent(&live));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"P+0", "A+0", "A-0", "P0", "B+0"}));
    // The parent and B are alive; A's frame was already freed when it finished.
    EXPECT_EQ(live, 2);
    Frames(2);
    // B resumes in frame 0 and again in frame 1, where it ends. The parent goes on in that same
    // step, so no frame is lost between "B-1" and "P-1".
    EXPECT_EQ(Trace(), (std::vector<std::string>{"P+0", "A+0", "A-0", "P0", "B+0", "B-1", "P-1"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(live, 0);
}

Routine YieldsAnEmptyRoutine() {
    // Suspends first so that the empty routine is yielded during a tick, not inside Start. The
    // note still reads frame 0, which shows that the empty routine cost no extra frame.
    co_yield nullptr;
    co_yield Routine();
    Note("went on");
}

TEST_F(RoutineTest, YieldingAnEmptyRoutineGoesOnAtOnce) {
    Host* host = MakeHost();
    Routines::Start(host, YieldsAnEmptyRoutine());
    Frames(1);
    EXPECT_EQ(Trace(), std::vector<std::string>{"went on0"});
}

TEST_F(RoutineTest, StoppingAParentFreesItsNestedRoutinesAtOnce) {
    Host* host = MakeHost();
    int live = 0;
    RoutineHandle h = Routines::Start(host, Parent(&live));
    ASSERT_EQ(live, 2);
    Routines::Stop(h);
    // Both frames are gone before any tick: the parent is suspended, so it can be destroyed on the
    // spot together with the child it waits for.
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(h.IsRunning());
    Routines::Stop(h);  // stopping again is harmless
    Frames(3);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"P+0", "A+0", "A-0", "P0", "B+0"}));
}

// Throws on its second step, so the error surfaces during a tick and must pass through the waiting
// parent, which does not catch it.
Routine FailingChild(int* live) {
    FrameMarker marker(*live);
    co_yield nullptr;
    throw std::runtime_error("child broke");
}

Routine ParentOfFailing(int* live) {
    FrameMarker marker(*live);
    co_yield FailingChild(live);
    Note("after child");
}

// With 0 frames it throws before any yield, yet the co_yield in the loop still makes it a
// coroutine. The exception then arises in the first step, inside Start, which must log it and not
// let it out.
Routine FailAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    Host* host = MakeHost("Obj");
    LogCapture log;
    int live = 0;
    RoutineHandle failing = Routines::Start(host, ParentOfFailing(&live));
    RoutineHandle atOnce = Routines::Start(host, FailAfter(0));
    RoutineHandle other = Routines::Start(host, EveryFrame("R", 5));
    EXPECT_FALSE(atOnce.IsRunning());
    EXPECT_NO_THROW(Frames(2));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    EXPECT_EQ(live, 0);
    // One error per started routine: the child's failure is not reported a second time for its
    // parent.
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 2) << log.Dump();
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "routine of Host on Obj: child broke"));
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "routine of Host on Obj: boom"));
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "after child0"), 0);
}

Routine ThrowingCondition() {
    co_yield engine::WaitUntil(
        [] { return Time::frameCount() > 0 ? throw std::runtime_error("cond") : false; });
    Note("never");
}

TEST_F(RoutineTest, AThrowingConditionIsLoggedAndEndsTheRoutine) {
    Host* host = MakeHost("Obj");
    LogCapture log;
    RoutineHandle h = Routines::Start(host, ThrowingCondition());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "routine of Host on Obj: cond"));
    EXPECT_TRUE(Trace().empty());
}

// Takes a pointer to the handle because the handle's value exists only once Start has returned.
// The yield before Stop gives the test time to store it.
Routine StopsItself(RoutineHandle* self, int* live) {
    FrameMarker marker(*live);
    co_yield nullptr;
    Note("stopping");
    Routines::Stop(*self);
    // Stop cannot destroy a coroutine that is still executing, so the current step runs on to its
    // next yield. The frame is freed after that and "never" is not reached.
    Note("rest of the step");
    co_yield nullptr;
    Note("never");
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndIsNeverResumedAgain) {
    Host* host = MakeHost();
    int live = 0;
    RoutineHandle h;
    h = Routines::Start(host, StopsItself(&h, &live));
    Frames(3);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"stopping0", "rest of the step0"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(live, 0);
}

// Stops its own host's routines from the middle of a step, which means the scheduler's set of
// routines changes while a tick is going through it.
Routine StopsItsHost(Host* host, int* live) {
    FrameMarker marker(*live);
    co_yield nullptr;
    Routines::StopAll(host);
    Note("stopped all");
    co_yield nullptr;
    Note("never");
}

TEST_F(RoutineTest, StopAllFromInsideAStepStopsEveryRoutineOfThatHostOnly) {
    Host* host = MakeHost("A");
    Host* other = MakeHost("B");
    int live = 0;
    RoutineHandle before = Routines::Start(host, EveryFrame("x", 10, &live));
    RoutineHandle stopper = Routines::Start(host, StopsItsHost(host, &live));
    RoutineHandle after = Routines::Start(host, EveryFrame("y", 10, &live));
    RoutineHandle elsewhere = Routines::Start(other, EveryFrame("z", 10));
    // Drops the notes of the first steps, leaving just what the ticks add.
    Trace().clear();
    Frames(2);
    // x has its turn before the stopper and still notes frame 0. y comes after it and is skipped
    // in that same tick, while z on the other host runs in both frames.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"x0", "stopped all0", "z0", "z1"}));
    EXPECT_FALSE(before.IsRunning());
    EXPECT_FALSE(stopper.IsRunning());
    EXPECT_FALSE(after.IsRunning());
    EXPECT_TRUE(elsewhere.IsRunning());
    EXPECT_EQ(live, 0);
    EXPECT_EQ(Routines::RunningCount(host), 0);
    EXPECT_EQ(Routines::RunningCount(other), 1);
}

Routine StartsAnother(Host* host) {
    Note("outer");
    Routines::Start(host, EveryFrame("inner", 1));
    Note("outer again");
    co_yield nullptr;
}

TEST_F(RoutineTest, ARoutineStartedFromInsideAStepRunsItsFirstStepAtOnce) {
    Host* host = MakeHost();
    Routines::Start(host, StartsAnother(host));
    // The inner routine's first step runs nested within the outer step, so its note lands between
    // the two outer ones.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"outer0", "inner0", "outer again0"}));
}

TEST_F(RoutineTest, DestroyingTheHostFromInsideItsRoutineEndsIt) {
    Host* host = MakeHost();
    int live = 0;
    // Has no captures: a coroutine lambda's captures live in the lambda object, while its
    // parameters are copied into the coroutine frame.
    auto destroyer = [](Host* h, int* live) -> Routine {
        FrameMarker marker(*live);
        co_yield nullptr;
        GameObject::Destroy(h->gameObject());
        // As with a self-stop, destroying the host lets the running step finish; the next yield is
        // where the routine ends.
        Note("destroyed");
        co_yield nullptr;
        Note("never");
    };
    Routines::Start(host, destroyer(host, &live));
    Frames(3);
    EXPECT_EQ(Trace(), std::vector<std::string>{"destroyed0"});
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, CancelAllDestroysEveryRoutineWithoutResumingIt) {
    Host* host = MakeHost();
    int live = 0;
    RoutineHandle a = Routines::Start(host, Parent(&live));
    RoutineHandle b = Routines::Start(host, EveryFrame("R", 10, &live));
    Trace().clear();
    // Three frames: the parent, its nested B, and the separate R.
    EXPECT_EQ(live, 3);
    engine::Scheduler::CancelAll();
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(engine::Scheduler::PendingCount(), 0u);
    Frames(2);
    // Empty even of "P-", "B-" and "Rend": the suspended coroutines are destroyed, not run to
    // their ends.
    EXPECT_TRUE(Trace().empty());
}

TEST_F(RoutineTest, AnUnstartedRoutineIsFreedWithItsObject) {
    int live = 0;
    {
        Routine r = EveryFrame("R", 1, &live);
        // Calling the coroutine only creates its frame. The body, and with it the marker, waits
        // for the first step, so the counter is untouched.
        EXPECT_EQ(live, 0);  // nothing ran yet
    }
    EXPECT_TRUE(Trace().empty());
}

}  // namespace
