/*
 * Checks the timer loops that advance over frames by themselves, and the GameSpeed value that
 * shortens their waits. StartUpdateAsFinish runs as soon as it is called and adds its interval
 * after each wait; StartUpdateAsRepeat returns a routine that has to be given to
 * CoroutineManager::Run and adds frame time. Both loops must end when their Timer is destroyed,
 * which some tests do halfway through.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "framework/utilities/CoroutineManager.h"
#include "framework/utilities/GameSpeed.h"
#include "framework/utilities/Timer.h"
#include "tests/support/TestSupport.h"

namespace {

using Halvoran::GameSpeed;
using Halvoran::Timer;

class TimerLoopTest : public testing_support::WorldTest {
protected:
    void TearDown() override {
        // The provider is static and one test's provider refers to a local variable, so it must go
        // before anything can call it again.
        GameSpeed::SetProvider({});
        Halvoran::CoroutineManager::Dictionary.clear();
        WorldTest::TearDown();
    }
};

TEST_F(TimerLoopTest, StartUpdateAsFinishAdvancesByTheIntervalPerWaitAndShortensWaitsWithGameSpeed) {
    struct Case {
        float speed;
        double finishedBy;  // seconds of game time
    };
    for (Case c : {Case{1, 3}, Case{2, 1.5}, Case{4, 0.75}}) {
        GameSpeed::SetProvider([s = c.speed] { return s; });
        Timer t(3);
        int finishes = 0;
        t.StartUpdateAsFinish(1, [&] { ++finishes; });
        // Stops three frames short of the end. At speed 4 a wait lasts 0.25 s, so 0.72 s covers
        // two waits and CurTime is 2; six more frames pass the third.
        Frames(static_cast<int>(c.finishedBy / 0.01) - 3, 0.01);
        EXPECT_FALSE(t.IsFinished()) << c.speed;
        EXPECT_FLOAT_EQ(t.CurTime(), 2) << c.speed;
        Frames(6, 0.01);
        EXPECT_TRUE(t.IsFinished()) << c.speed;
        EXPECT_EQ(finishes, 1);
        Frames(50, 0.1);
        EXPECT_EQ(finishes, 1);
    }
}

// A wait that began at a hundredth of the speed must not hold the timer once the speed is back up.
TEST_F(TimerLoopTest, StartUpdateAsFinishFollowsASpeedRaisedDuringAWait) {
    float speed = 0.01f;
    GameSpeed::SetProvider([&speed] { return speed; });
    Timer t(2);
    int finishes = 0;
    t.StartUpdateAsFinish(1, [&] { ++finishes; });
    // At this speed one wait would last 100 s. After the change 2.1 s is enough for both
    // intervals, so the running wait must follow the new speed.
    Frames(50, 0.01);
    EXPECT_FLOAT_EQ(t.CurTime(), 0);
    speed = 1;
    Frames(210, 0.01);
    EXPECT_TRUE(t.IsFinished());
    EXPECT_EQ(finishes, 1);
}

TEST_F(TimerLoopTest, GameSpeedDefaultsToOneAndIgnoresNonsense) {
    EXPECT_FLOAT_EQ(GameSpeed::Current(), 1);
    // Zero or a negative speed counts as 1, but a small positive one such as 0.01 is used as it
    // is.
    for (float bad : {0.0f, -2.0f}) {
        GameSpeed::SetProvider([bad] { return bad; });
        EXPECT_FLOAT_EQ(GameSpeed::Current(), 1);
    }
    GameSpeed::SetProvider([] { return 0.01f; });
    EXPECT_FLOAT_EQ(GameSpeed::Current(), 0.01f);
    GameSpeed::SetProvider({});
    EXPECT_FLOAT_EQ(GameSpeed::Current(), 1);
}

TEST_F(TimerLoopTest, StartUpdateAsFinishStopsWhenTheTimerGoes) {
    auto t = std::make_unique<Timer>(10);
    int finishes = 0;
    t->StartUpdateAsFinish(1, [&] { ++finishes; });
    Frames(20, 0.1);
    t.reset();
    // These 20 s go well past the 8 s that were left, so a loop still running would have finished.
    Frames(200, 0.1);
    EXPECT_EQ(finishes, 0);
}

TEST_F(TimerLoopTest, StartUpdateAsFinishOnAFinishedTimerDoesNothing) {
    // A maximum of 0 makes the timer finished from the start, and the callback is not called for
    // that.
    Timer t(0);
    int finishes = 0;
    t.StartUpdateAsFinish(1, [&] { ++finishes; });
    Frames(30, 0.1);
    EXPECT_EQ(finishes, 0);
}

TEST_F(TimerLoopTest, StartUpdateAsRepeatAdvancesByFrameTimeAtTheEndOfEachFrame) {
    Timer t(0.1f);
    int repeats = 0;
    Halvoran::CoroutineManager::Run("Skill", t.StartUpdateAsRepeat([&] { ++repeats; }));
    Frames(1, 0.04);
    EXPECT_FLOAT_EQ(t.CurTime(), 0.04f);
    Frames(2, 0.04);  // 0.12: one cycle, the rest dropped
    EXPECT_EQ(repeats, 1);
    EXPECT_FLOAT_EQ(t.CurTime(), 0);
    // Three frames of 0.04 s fill one cycle of 0.1 s, so six frames add two repeats.
    Frames(6, 0.04);
    EXPECT_EQ(repeats, 3);
    Halvoran::CoroutineManager::StopAll("Skill");
    Frames(6, 0.04);
    EXPECT_EQ(repeats, 3);
}

TEST_F(TimerLoopTest, StartUpdateAsRepeatEndsWhenTheTimerGoes) {
    auto t = std::make_unique<Timer>(0.1f);
    int repeats = 0;
    Halvoran::CoroutineManager::Run("Buff", t->StartUpdateAsRepeat([&] { ++repeats; }));
    Frames(3, 0.04);
    EXPECT_EQ(repeats, 1);
    // The manager still holds the routine, so the loop itself has to notice that its timer is
    // gone; ten more frames would otherwise bring three repeats.
    t.reset();
    Frames(10, 0.04);
    EXPECT_EQ(repeats, 1);
}

}  // namespace
