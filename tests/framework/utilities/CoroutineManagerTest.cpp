/*
 * Pins down how CoroutineManager groups routines by key, which of them each way of stopping ends,
 * and how its delay helpers count frames and game time. Endless routines serve as probes: a
 * counter that stands still means its routine was stopped, and one that rises by one per frame
 * means it was left alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Routines.h"
#include "framework/utilities/CoroutineManager.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using Halvoran::CoroutineManager;

// Counts one step per frame, for ever.
engine::Routine Ticker(int& steps) {
    // Run advances a routine to its first co_yield at once, so the counter is 1 before any frame
    // and 1 + n after n frames. The counter is held by reference and must outlive the routine.
    while (true) {
        ++steps;
        co_yield nullptr;
    }
}

class CoroutineManagerTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The dictionary is static and would otherwise carry keys from one test's world into the
        // next.
        CoroutineManager::Dictionary.clear();
    }
    void TearDown() override {
        CoroutineManager::Dictionary.clear();
        WorldTest::TearDown();
    }
};

TEST_F(CoroutineManagerTest, OneKeyOneHostStoppingAKeyStopsOnlyItsGroup) {
    int a = 0, b = 0, other = 0, own = 0;
    CoroutineManager::Run("ArcheryEndPanelUIGroup", Ticker(a));
    CoroutineManager::Run("ArcheryEndPanelUIGroup", Ticker(b));
    CoroutineManager::Run("Slot7", Ticker(other));
    CoroutineManager::Run(Ticker(own));

    CoroutineManager* mgr = CoroutineManager::Instance();
    // Four runs give two entries: the two runs with the same key share one, Slot7 has its own, and
    // the run without a key adds none.
    ASSERT_EQ(CoroutineManager::Dictionary.size(), 2u);
    // The host of a key is an object of that name below the manager's object, and its EmptyMono
    // owns the routines.
    GameObject* host = mgr->gameObject()->Find("ArcheryEndPanelUIGroup");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<Halvoran::EmptyMono>(), nullptr);
    EXPECT_EQ(engine::Routines::RunningCount(host->GetComponent<Halvoran::EmptyMono>()), 2);

    Frames(2);
    CoroutineManager::StopAll("ArcheryEndPanelUIGroup");
    // Taken right after the stop, so the comparison below would notice even one further step.
    const int aStopped = a, bStopped = b, otherBefore = other, ownBefore = own;
    Frames(3);
    EXPECT_EQ(a, aStopped);
    EXPECT_EQ(b, bStopped);
    EXPECT_EQ(other, otherBefore + 3);
    EXPECT_EQ(own, ownBefore + 3);
    EXPECT_NE(mgr->gameObject()->Find("ArcheryEndPanelUIGroup"), nullptr);  // the host stays

    // The key's host takes new routines again.
    int again = 0;
    CoroutineManager::Run("ArcheryEndPanelUIGroup", Ticker(again));
    Frames(1);
    // One step on starting and one for the frame; the dictionary keeps its size because the
    // existing host is used again.
    EXPECT_EQ(again, 2);
    EXPECT_EQ(CoroutineManager::Dictionary.size(), 2u);
}

TEST_F(CoroutineManagerTest, StopAllWithoutKeyStopsOnlyTheManagersOwnRoutines) {
    int named = 0, own = 0;
    CoroutineManager::Run("Group", Ticker(named));
    CoroutineManager::Run("", Ticker(own));
    CoroutineManager::StopAll();
    // The manager's own routine must keep this count, while the one under "Group" gains both
    // frames.
    const int ownStopped = own, namedBefore = named;
    Frames(2);
    EXPECT_EQ(own, ownStopped);
    EXPECT_EQ(named, namedBefore + 2);
}

TEST_F(CoroutineManagerTest, StopSpecificCoroutineStopsThatHostAndIgnoresUnknownNames) {
    int named = 0, own = 0;
    CoroutineManager::Run("Group", Ticker(named));
    CoroutineManager::Run(Ticker(own));
    CoroutineManager::StopSpecificCoroutine("Nobody");
    CoroutineManager::StopAll("Nobody");
    Frames(1);
    // Stopping an unknown name did nothing: the routine has its starting step plus one frame.
    // After its own stop it stays at 2, while the manager's routine reaches 1 + 1 + 2 = 4.
    EXPECT_EQ(named, 2);
    CoroutineManager::StopSpecificCoroutine("Group");
    Frames(2);
    EXPECT_EQ(named, 2);
    EXPECT_EQ(own, 4);
}

TEST_F(CoroutineManagerTest, StopAllCoEndsEverythingAndTheNextUseMakesANewManager) {
    int named = 0, own = 0;
    CoroutineManager::Run("Group", Ticker(named));
    CoroutineManager::Run(Ticker(own));
    CoroutineManager* old = CoroutineManager::Instance();
    // A Ref turns false once its object is destroyed, which lets the test see the old manager's
    // end without touching it. That happens within StopAllCo, before any frame runs.
    engine::Ref<GameObject> oldObject(old->gameObject());

    CoroutineManager::StopAllCo();
    EXPECT_TRUE(CoroutineManager::Dictionary.empty());
    EXPECT_FALSE(oldObject);
    Frames(2);
    EXPECT_EQ(named, 1);
    EXPECT_EQ(own, 1);

    int fresh = 0;
    CoroutineManager::Run("Group", Ticker(fresh));
    CoroutineManager* next = CoroutineManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->gameObject(), oldObject.Get());
    EXPECT_NE(next->gameObject()->Find("Group"), nullptr);
    Frames(1);
    EXPECT_EQ(fresh, 2);
}

TEST_F(CoroutineManagerTest, StopAllCoWithoutAManagerMakesNone) {
    // Neither stop creates a manager merely to have something to stop.
    CoroutineManager::StopAllCo();
    CoroutineManager::StopAll();
    EXPECT_FALSE(CoroutineManager::HasInstance());
}

TEST_F(CoroutineManagerTest, RoutinesOfTheManagerSurviveASceneChange) {
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    int named = 0;
    CoroutineManager::Run("Group", Ticker(named));
    engine::SceneManager::LoadScene("Other");
    Frames(2);
    // One step on starting plus two frames, so the scene change cost the routine no step.
    EXPECT_EQ(named, 3);
}

TEST_F(CoroutineManagerTest, DelayFrameMethodWaitsForTheEndOfFrameThatManyTimes) {
    struct Case {
        int waitFrame;
        int framesBeforeRun;  // full frames after which the action has run
    };
    // Each case ends with its routine done, so the counter outlives every action that could touch it.
    int runs = 0;
    // A wait of 0 or less runs the action inside Run itself. A wait of 3 is checked as not yet run
    // before each of three frames and as run after the third.
    for (Case c : {Case{0, 0}, Case{-2, 0}, Case{1, 1}, Case{3, 3}}) {
        runs = 0;
        CoroutineManager::StopAll();
        CoroutineManager::Run(CoroutineManager::DelayFrameMethod(c.waitFrame, [&] { ++runs; }));
        for (int f = 0; f < c.framesBeforeRun; ++f) {
            EXPECT_EQ(runs, 0) << c.waitFrame << " at frame " << f;
            Frames(1);
        }
        EXPECT_EQ(runs, 1) << c.waitFrame;
        // Two further frames show that the action does not repeat.
        Frames(2);
        EXPECT_EQ(runs, 1) << c.waitFrame;
    }
    runs = 0;
    CoroutineManager::StopAll();
    // Behaves like a wait of 1.
    CoroutineManager::Run(CoroutineManager::NextFrameMethod([&] { ++runs; }));
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoroutineManagerTest, DelaySecondMethodOnceOrForEverInGameTime) {
    int once = 0, looped = 0, plain = 0;
    CoroutineManager::Run(CoroutineManager::DelaySecondMethod(
        0.5f, [&] { ++once; }, false));
    CoroutineManager::Run(CoroutineManager::DelaySecondMethod(
        0.5f, [&] { ++looped; }, true));
    CoroutineManager::Run(CoroutineManager::DelaySecondMethod(0.5f, [&] { ++plain; }));
    Frames(20, 0.02);  // 0.4 s
    EXPECT_EQ(once + looped + plain, 0);
    Frames(10, 0.02);  // 0.6 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(looped, 1);
    // The loop fires about every 0.5 s, so five times by 2.6 s; a sixth is not due before 3.0 s.
    // The 0.1 s margin absorbs the rounding of waits to whole frames.
    Frames(100, 0.02);  // 2.6 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(looped, 5);

    // Game time stands still at time scale 0, and so do the waits.
    engine::Time::SetTimeScale(0);
    Frames(100, 0.02);
    EXPECT_EQ(looped, 5);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

}  // namespace
