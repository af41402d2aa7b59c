/*
 * Checks the static coroutine helpers: starting routines on the shared host or on one found by
 * key, stopping them, delaying a callback by frames or seconds, and waiting on the shared WaitFor
 * entries. Run carries a routine to its first wait before it returns, so a Ticker has counted 1
 * before any frame passes, and each frame after that adds one. Dictionary, play state and time
 * scale are static and would leak between tests, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Routines.h"
#include "framework/core/corvane/PlayState.h"
#include "framework/utilities/RuntimeUtilities/Coroutine.h"
#include "framework/utilities/RuntimeUtilities/WaitFor.h"
#include "tests/support/TestSupport.h"

namespace {

using CorvaneUtility::Runtime::PlayState;
using CorvaneUtility::Runtime::RuntimeUtilities;
using engine::GameObject;
using Co = RuntimeUtilities::Coroutine;
using WaitFor = RuntimeUtilities::WaitFor;

// Never ends by itself, so a counter that stands still proves the routine was stopped. The counter
// is held by reference across waits and must outlive the last step.
engine::Routine Ticker(int& steps) {
    while (true) {
        ++steps;
        co_yield nullptr;
    }
}

class RuntimeCoroutineTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Entries left by an earlier test would otherwise be taken for hosts of this one.
        Co::Dictionary.clear();
        PlayState::SetPlaying(true);
    }
    void TearDown() override {
        Co::Dictionary.clear();
        // One test ends with play state off and another with the time scale at 0.5, so both are
        // put back here, even after a failed assertion.
        PlayState::SetPlaying(true);
        engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }
};

TEST_F(RuntimeCoroutineTest, NamedHostsAndStops) {
    int a = 0, b = 0, own = 0;
    Co::Run("Mail", Ticker(a));
    Co::Run("Mail", Ticker(b));
    Co::Run(Ticker(own));
    // Both "Mail" routines share one host and make one entry; the routine run without a key goes
    // to the singleton, which has no entry.
    ASSERT_EQ(Co::Dictionary.size(), 1u);
    Co* main = Co::Instance();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->name(), "Coroutine");
    ASSERT_NE(main->gameObject()->Find("Mail"), nullptr);

    // Without a key this stops the singleton's own routines and leaves named hosts alone: own
    // stays at 1 while a moves on to 2.
    Co::StopAll();
    Frames(1);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(a, 2);
    Co::StopAll("Mail");
    Frames(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
}

TEST_F(RuntimeCoroutineTest, StopAllCoStopsEveryHostButKeepsThemAndTheSingleton) {
    int a = 0, b = 0, own = 0;
    Co::Run("One", Ticker(a));
    Co::Run("Two", Ticker(b));
    Co::Run(Ticker(own));
    Co* main = Co::Instance();
    Co::StopAllCo();
    Frames(2);
    // Three first steps taken inside Run, and none in the two frames after the stop.
    EXPECT_EQ(a + b + own, 3);
    EXPECT_EQ(Co::Dictionary.size(), 2u);
    EXPECT_EQ(Co::Instance(), main);
    EXPECT_NE(main->gameObject()->Find("One"), nullptr);

    int again = 0;
    // The key still leads to the host that was kept, so Dictionary stays at 2 entries; the count
    // of 2 is one step in Run and one in the frame.
    Co::Run("One", Ticker(again));
    Frames(1);
    EXPECT_EQ(again, 2);
    EXPECT_EQ(Co::Dictionary.size(), 2u);
}

TEST_F(RuntimeCoroutineTest, NothingStartsWhenTheApplicationIsNotPlaying) {
    PlayState::SetPlaying(false);
    int steps = 0;
    // Run hands back an invalid handle and does not take even the first step, and it creates no
    // host object either.
    EXPECT_FALSE(Co::Run(Ticker(steps)).IsValid());
    EXPECT_FALSE(Co::Run("Key", Ticker(steps)).IsValid());
    Frames(2);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(GameObject::FindByName("Coroutine"), nullptr);
    EXPECT_TRUE(Co::Dictionary.empty());
}

TEST_F(RuntimeCoroutineTest, DelayFrameMethodWaitsForNextFrames) {
    int runs = 0;
    // A delay of 0 runs the action inside Run, so the inner loop is skipped and runs is already 1.
    // For 3, runs is checked to be 0 before each of the three frames.
    for (int waitFrame : {0, 1, 3}) {
        runs = 0;
        Co::StopAll();
        Co::Run(Co::DelayFrameMethod(waitFrame, [&] { ++runs; }));
        for (int f = 0; f < waitFrame; ++f) {
            EXPECT_EQ(runs, 0) << waitFrame;
            Frames(1);
        }
        EXPECT_EQ(runs, 1) << waitFrame;
    }
    runs = 0;
    Co::StopAll();
    Co::Run(Co::NextFrameMethod([&] { ++runs; }));
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(RuntimeCoroutineTest, DelaySecondMethodWholeSecondsOneAtATimeOrOneFractionalWait) {
    int whole = 0, zero = 0, fraction = 0;
    // Whole seconds waited one by one can each end up to a 0.02 s frame late, about 0.06 s over
    // three waits, which the check at 3.1 s still allows.
    Co::Run(Co::DelaySecondMethod(3, [&] { ++whole; }));
    Co::Run(Co::DelaySecondMethod(0, [&] { ++zero; }));
    Co::Run(Co::DelaySecondMethod(1.5f, [&] { ++fraction; }));
    EXPECT_EQ(zero, 1);
    Frames(70, 0.02);  // 1.4 s
    EXPECT_EQ(fraction, 0);
    Frames(10, 0.02);  // 1.6 s
    EXPECT_EQ(fraction, 1);
    Frames(65, 0.02);  // 2.9 s
    EXPECT_EQ(whole, 0);
    Frames(10, 0.02);  // 3.1 s
    EXPECT_EQ(whole, 1);
}

TEST(WaitForTest, SharedWaitsHoldTheirLengths) {
    struct Case {
        float seconds;
        float expected;
    };
    // In the names the first underscore after the whole seconds is the decimal point and further
    // ones merely separate digits: Second_2_5 is 2.5, Second_0_1_5 is 0.15 and Second_0_0_5 is
    // 0.05.
    const Case scaled[] = {
        {WaitFor::Second_60.seconds(), 60},    {WaitFor::Second_10.seconds(), 10},
        {WaitFor::Second_5.seconds(), 5},      {WaitFor::Second_3.seconds(), 3},
        {WaitFor::Second_2_5.seconds(), 2.5f}, {WaitFor::Second_2.seconds(), 2},
        {WaitFor::Second_1_5.seconds(), 1.5f}, {WaitFor::Second_1.seconds(), 1},
        {WaitFor::Second_0_8.seconds(), 0.8f}, {WaitFor::Second_0_5.seconds(), 0.5f},
        {WaitFor::Second_0_4.seconds(), 0.4f}, {WaitFor::Second_0_3.seconds(), 0.3f},
        {WaitFor::Second_0_2.seconds(), 0.2f}, {WaitFor::Second_0_1_5.seconds(), 0.15f},
        {WaitFor::Second_0_1.seconds(), 0.1f}, {WaitFor::Second_0_0_5.seconds(), 0.05f},
    };
    for (const Case& c : scaled) EXPECT_FLOAT_EQ(c.seconds, c.expected);
    const Case real[] = {
        {WaitFor::RealtimeSecond_3.seconds(), 3},         {WaitFor::RealtimeSecond_2.seconds(), 2},
        {WaitFor::RealtimeSecond_1.seconds(), 1},         {WaitFor::RealtimeSecond_0_5.seconds(), 0.5f},
        {WaitFor::RealtimeSecond_0_1.seconds(), 0.1f},    {WaitFor::RealtimeSecond_0_0_5.seconds(), 0.05f},
        {WaitFor::RealtimeSecond_0_0_3.seconds(), 0.03f},
    };
    for (const Case& c : real) EXPECT_FLOAT_EQ(c.seconds, c.expected);
}

// The flag is set only when the wait has ended, so it is already true after Run if the wait did
// not suspend at all.
engine::Routine WaitSelected(WaitFor::WaitForSelector selector, bool& done) {
    co_yield WaitFor::Selected(selector);
    done = true;
}

class WaitForSelectorTest : public RuntimeCoroutineTest {};

// Each selector against its entry: at time scale 0.5 a game-time wait takes twice its length in real
// time, a real-time wait its own length.
TEST_F(WaitForSelectorTest, EverySelectorWaitsForItsEntry) {
    using S = WaitFor::WaitForSelector;
    struct Case {
        S selector;
        float seconds;
        bool realtime;
    };
    const Case cases[] = {
        {S::Second_0_0_5, 0.05f, false}, {S::Second_0_1, 0.1f, false},  {S::Second_0_1_5, 0.15f, false},
        {S::Second_0_2, 0.2f, false},    {S::Second_0_3, 0.3f, false},  {S::Second_0_4, 0.4f, false},
        {S::Second_0_5, 0.5f, false},    {S::Second_1, 1, false},       {S::Sceond_1_5, 1.5f, false},
        {S::Second_2, 2, false},         {S::Second_2_5, 2.5f, false},  {S::Second_3, 3, false},
        {S::Second_5, 5, false},         {S::Second_10, 10, false},     {S::Second_0_0_5_r, 0.05f, true},
        {S::Second_0_1_r, 0.1f, true},   {S::Second_0_5_r, 0.5f, true}, {S::Second_1_r, 1, true},
        {S::Second_2_r, 2, true},        {S::Second_3_r, 3, true},
    };
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(0.5f);
        bool done = false;
        Co::Run(WaitSelected(c.selector, done));
        // Unscaled time ignores the scale of 0.5, which lets one clock measure both kinds of wait.
        const double start = engine::Time::unscaledTime();
        int frames = 0;
        // The limit turns a wait that never ends into a failure. The longest entry, 10 s of game
        // time, needs 20 s or about 2000 frames at this scale.
        while (!done && frames < 5000) {
            Frames(1, 0.01);
            ++frames;
        }
        ASSERT_TRUE(done) << static_cast<int>(c.selector);
        const double expected = c.realtime ? c.seconds : c.seconds * 2;
        // The tolerance is three and a half frames, as a wait can end only on a frame.
        EXPECT_NEAR(engine::Time::unscaledTime() - start, expected, 0.035) << static_cast<int>(c.selector);
    }
}

TEST_F(WaitForSelectorTest, AValueOutsideTheEnumerationWaitsNotAtAll) {
    bool done = false;
    // No entry belongs to 42, and the routine must run to its end inside Run, without a single
    // frame passing.
    Co::Run(WaitSelected(static_cast<WaitFor::WaitForSelector>(42), done));
    EXPECT_TRUE(done);
}

}  // namespace
