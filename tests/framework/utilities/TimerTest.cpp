/*
 * Exercises a timer that adds up elapsed time towards a maximum, watched from outside through its
 * current time, its finished flag and its callbacks. Cases register callbacks first, then drive
 * the timer with UpdateAsFinished, which stops at the maximum, with UpdateAsRepeat, which starts
 * over instead, or by setting the time or the flag directly. The finish callback belongs to the
 * step into the finished state, while OnCurTime listeners receive the share of time still left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/utilities/Timer.h"

namespace {

using Halvoran::Timer;

// A timer with a finish counter and a record of every progress report.
struct TimerSpy {
    int finishes = 0;
    std::vector<float> reports;
    // Both lambdas hold the spy's address, so the spy must stay in place and alive for as long as
    // the timer can still fire. SetFinish replaces what was set before, so Watch has to come
    // before any AddFinish.
    void Watch(Timer& t) {
        t.SetFinish([this] { ++finishes; });
        t.OnCurTime.AddListener([this](float share) { reports.push_back(share); });
    }
};

TEST(TimerTest, ANewTimerIsRunningUnlessItsLengthIsZeroOrLess) {
    struct Case {
        float max;
        bool finished;
        float cur;
    };
    // The time starts at the smaller of 0 and the length: a length of -3 starts at -3, not at 0,
    // and counts as finished.
    for (Case c : {Case{10, false, 0}, Case{0.5f, false, 0}, Case{0, true, 0}, Case{-3, true, -3}}) {
        Timer t(c.max);
        EXPECT_EQ(t.IsFinished(), c.finished) << c.max;
        EXPECT_FLOAT_EQ(t.CurTime(), c.cur) << c.max;
        EXPECT_FLOAT_EQ(t.MaxTime(), c.max);
    }
}

TEST(TimerTest, UpdateAsFinishedRunsToTheEndOnceAndReportsTheShareLeft) {
    Timer t(10);
    TimerSpy spy;
    spy.Watch(t);
    // Steps of 4 against 10 give 4, 8 and then 12 cut to 10, so the shares left are 6/10, 2/10 and
    // 0.
    for (int i = 0; i < 3; ++i) t.UpdateAsFinished(4);
    EXPECT_FLOAT_EQ(t.CurTime(), 10);
    EXPECT_TRUE(t.IsFinished());
    EXPECT_EQ(spy.finishes, 1);
    ASSERT_EQ(spy.reports.size(), 3u);
    EXPECT_FLOAT_EQ(spy.reports[0], 0.6f);
    EXPECT_FLOAT_EQ(spy.reports[1], 0.2f);
    EXPECT_FLOAT_EQ(spy.reports[2], 0.0f);

    t.UpdateAsFinished(4);  // finished: nothing at all
    EXPECT_EQ(spy.finishes, 1);
    EXPECT_EQ(spy.reports.size(), 3u);
    EXPECT_FLOAT_EQ(t.CurTime(), 10);
}

TEST(TimerTest, UpdateAsFinishedWithACallbackMakesItTheFinishCallback) {
    Timer t(2);
    int old = 0, given = 0;
    t.SetFinish([&] { ++old; });
    // The first call already replaces the old callback although the timer only reaches 1 of 2; the
    // second call finishes and runs the new one alone.
    t.UpdateAsFinished(1, [&] { ++given; });
    t.UpdateAsFinished(1, [&] { ++given; });
    EXPECT_EQ(old, 0);
    EXPECT_EQ(given, 1);
    t.UpdateAsFinished(1, [&] { old += 100; });  // finished: the callback is not even taken
    t.SetCurTime(5);
    EXPECT_EQ(old, 0);
}

TEST(TimerTest, SettingCurTimeOnAFinishedTimerDoesNotFinishItAgain) {
    Timer t(10);
    TimerSpy spy;
    spy.Watch(t);
    t.UpdateAsFinished(10);
    ASSERT_EQ(spy.finishes, 1);
    // Drops the 0 reported by the finishing update, so that the report checked below can only come
    // from SetCurTime.
    spy.reports.clear();

    t.SetCurTime(12);
    EXPECT_EQ(spy.finishes, 1);
    EXPECT_FLOAT_EQ(t.CurTime(), 10);  // still clamped
    EXPECT_TRUE(t.IsFinished());
    EXPECT_EQ(spy.reports, (std::vector<float>{0.0f}));  // still reported
}

TEST(TimerTest, ReachingTheEndBySettingCurTimeFinishesAndClamps) {
    Timer t(10);
    TimerSpy spy;
    spy.Watch(t);
    t.SetCurTime(25);
    EXPECT_FLOAT_EQ(t.CurTime(), 10);
    EXPECT_TRUE(t.IsFinished());
    EXPECT_EQ(spy.finishes, 1);
    EXPECT_EQ(spy.reports, (std::vector<float>{0.0f}));
}

TEST(TimerTest, UpdateAsRepeatFiresAtTheEndAndStartsOverDroppingTheRest) {
    Timer t(10);
    int repeats = 0;
    auto onRepeat = [&] { ++repeats; };
    t.UpdateAsRepeat(4, onRepeat);
    t.UpdateAsRepeat(4, onRepeat);
    EXPECT_EQ(repeats, 0);
    EXPECT_FLOAT_EQ(t.CurTime(), 8);
    t.UpdateAsRepeat(4, onRepeat);
    EXPECT_EQ(repeats, 1);
    EXPECT_FLOAT_EQ(t.CurTime(), 0);  // the 2 seconds beyond 10 are lost
    EXPECT_FALSE(t.IsFinished());
    // From 0 again, three steps of 4 pass 10 once more, which makes the second repeat.
    for (int i = 0; i < 3; ++i) t.UpdateAsRepeat(4, onRepeat);
    EXPECT_EQ(repeats, 2);
}

TEST(TimerTest, UpdateAsRepeatFiresEveryCycleAlsoFromAFinishedTimer) {
    Timer t(0);  // starts finished
    int repeats = 0;
    // With a length of 0 any step passes the end, so three calls make three full cycles.
    for (int i = 0; i < 3; ++i) t.UpdateAsRepeat(0.1f, [&] { ++repeats; });
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(t.IsFinished());
}

TEST(TimerTest, ResetTimeDropsTheCallbackAndStartsOver) {
    Timer t(3);
    TimerSpy spy;
    spy.Watch(t);
    t.UpdateAsFinished(3);
    t.ResetTime();
    EXPECT_FALSE(t.IsFinished());
    EXPECT_FLOAT_EQ(t.CurTime(), 0);
    t.UpdateAsFinished(3);
    EXPECT_EQ(spy.finishes, 1);  // the finish callback went with the reset
    EXPECT_TRUE(t.IsFinished());
}

TEST(TimerTest, AddFinishRunsEveryCallbackInOrderAndSetFinishReplacesThem) {
    Timer t(1);
    std::vector<int> order;
    t.SetFinish([&] { order.push_back(1); });
    t.AddFinish([&] { order.push_back(2); });
    // A null callback must be accepted and leave the list as it was: the finish below still runs
    // just the two real ones.
    t.AddFinish(nullptr);
    t.UpdateAsFinished(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    Timer u(1);
    order.clear();
    u.AddFinish([&] { order.push_back(1); });
    u.SetFinish([&] { order.push_back(3); });
    u.UpdateAsFinished(1);
    EXPECT_EQ(order, (std::vector<int>{3}));
}

TEST(TimerTest, SettingIsFinishedTrueRunsTheFinishCallback) {
    Timer t(5);
    int finishes = 0;
    t.SetFinish([&] { ++finishes; });
    t.SetIsFinished(false);
    EXPECT_EQ(finishes, 0);
    t.SetIsFinished(true);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(t.IsFinished());
}

}  // namespace
