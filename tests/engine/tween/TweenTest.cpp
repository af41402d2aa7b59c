/*
 * Plays tweens against plain variables and checks the value, the handle's state and the recorded
 * callbacks after chosen time steps. The tests build a tween through setter and getter lambdas,
 * advance it with Step, then compare the results with numbers worked out by hand. Callbacks made
 * by Note append their label to calls, so the order of events can be compared as a list. One
 * fixture covers timing, loops and callbacks, and a second adds a game object to test what ties a
 * tween to a target or an id.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using tween_test::TweenFixture;

class TweenCoreTest : public TweenFixture {
protected:
    float x = 0;
    // The lambdas capture the fixture and read x on demand, so a test can change x after the tween
    // exists and the getter sees the new value.
    engine::Tweener ToX(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
};

TEST_F(TweenCoreTest, StartsFromTheCurrentValueWhenItFirstPlays) {
    x = 2;
    auto t = ToX(12, 1).SetEase(Ease::Linear);
    // The start value has to be read on the first frame, not here at creation. From 4 the first
    // quarter gives 4 + 8 * 0.25 = 6, while a start of 2 would give 4.5.
    x = 4;  // changed after the tween was made, before its first frame
    Step(0.25);
    EXPECT_FLOAT_EQ(x, 6.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(x, 8.0f);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.5f);
    Step(0.5);
    EXPECT_FLOAT_EQ(x, 12.0f);
    // Finishing deactivates the tween, yet the handle can still be asked whether it completed.
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenCoreTest, UsesOutQuadUnlessToldOtherwise) {
    ToX(10, 1);
    Step(0.5);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75, so 7.5 of 10. A linear default would give 5.
    EXPECT_FLOAT_EQ(x, 7.5f);
}

TEST_F(TweenCoreTest, RelativeEndIsAnOffsetFromTheStart) {
    x = 3;
    ToX(5, 1).SetEase(Ease::Linear).SetRelative();
    Step(1);
    // An absolute end would leave x at 5. The relative one adds 5 to the start of 3.
    EXPECT_FLOAT_EQ(x, 8.0f);
}

TEST_F(TweenCoreTest, DelayHoldsTheValueAndStartFiresWhenItEnds) {
    x = 0;
    auto t = ToX(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    Step(0.25);
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(calls.empty());
    // A tween that is waiting out its delay already counts as playing, although OnStart has not
    // fired.
    EXPECT_TRUE(t.IsPlaying());
    Step(0.5);  // 0.25 s into the tween
    // The frame straddles the end of the delay. Total time is 0.75 s, less 0.5 s of delay, and the
    // remaining 0.25 s must go into the tween instead of being dropped.
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
}

TEST_F(TweenCoreTest, CallbacksFireInOrder) {
    ToX(1, 0.5f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Step(0.25);
    Step(0.25);
    Step(0.25);
    Step(0.25);
    // Each loop lasts two frames. On the frame that ends a loop the update comes before the step,
    // and on the very last one complete and kill follow. OnKill therefore also fires on a natural
    // end, not just on an explicit Kill.
    std::vector<std::string> expected{"start",  "update", "update",   "step", "update",
                                      "update", "step",   "complete", "kill"};
    EXPECT_EQ(calls, expected);
}

// One row of the loop table: after `at` seconds a linear 0 to 10 tween of one second per loop
// should show `expected`. A loop count of -1 means endless, and `at` must be a multiple of the
// 0.25 s step.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    double at;
    float expected;
};

class TweenLoops : public TweenCoreTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAtTime) {
    const auto& c = GetParam();
    x = 0;
    ToX(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    // Runs at / 0.25 frames, for example five for 1.25. The small margin keeps a rounding error in
    // the sum from adding one more frame.
    for (double t = 0; t < c.at - 1e-9; t += 0.25) Step(0.25);
    EXPECT_NEAR(x, c.expected, 1e-4f) << c.name;
}

// Yoyo plays odd-numbered loops, counted from zero, backwards: at 1.25 s it has come back a
// quarter, to 7.5. Incremental starts each loop where the last ended, so 2.5 s gives 2 * 10 + 5 =
// 25. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{"RestartSecondLoop", LoopType::Restart, 3, 1.25, 2.5f},
                                           LoopCase{"RestartEndsAtEnd", LoopType::Restart, 3, 3.0, 10.0f},
                                           LoopCase{"YoyoGoesBack", LoopType::Yoyo, 2, 1.25, 7.5f},
                                           LoopCase{"YoyoEvenLoopsEndAtStart", LoopType::Yoyo, 2, 2.0, 0.0f},
                                           LoopCase{"YoyoOddLoopsEndAtEnd", LoopType::Yoyo, 3, 3.0, 10.0f},
                                           LoopCase{"IncrementalAdds", LoopType::Incremental, 3, 2.5, 25.0f},
                                           LoopCase{"IncrementalEnd", LoopType::Incremental, 3, 3.0, 30.0f},
                                           LoopCase{"EndlessYoyo", LoopType::Yoyo, -1, 5.5, 5.0f},
                                           LoopCase{"EndlessIncremental", LoopType::Incremental, -1, 4.5,
                                                    45.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenCoreTest, EndlessTweenNeverCompletes) {
    auto t = ToX(1, 0.1f).SetLoops(-1).OnComplete(Note("complete"));
    for (int i = 0; i < 100; ++i) Step(0.05);
    EXPECT_TRUE(t.IsActive());
    // 100 frames of 0.05 s make 5 s, which is 50 loops of 0.1 s.
    EXPECT_EQ(t.CompletedLoops(), 50);
    t.Complete();  // an endless tween has no end to go to
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenCoreTest, KillStopsWhereItIsAndFiresOnlyOnKill) {
    auto t = ToX(10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(0.5);
    t.Kill();
    Step(0.5);
    // The value stays where the kill found it, halfway, and the later frame does not move it.
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    t.Kill();  // a second kill changes nothing
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenCoreTest, KillWithCompleteJumpsToTheEnd) {
    auto t = ToX(10, 1).SetLoops(3, LoopType::Incremental).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(0.5);
    t.Kill(true);
    // Completing goes to the end of all three loops, not of the current one: 3 * 10 = 30, though
    // only half of the first loop had played.
    EXPECT_FLOAT_EQ(x, 30.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenCoreTest, CompleteBeforeTheFirstFrameStartsAndEnds) {
    x = 1;
    auto t = ToX(10, 1).SetDelay(5).OnStart(Note("start")).OnComplete(Note("complete"));
    // Completing skips the five-second delay but still fires OnStart first, so listeners see a
    // matching start before the end.
    t.Complete();
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenCoreTest, PauseHoldsAndPlayResumes) {
    auto t = ToX(10, 1).SetEase(Ease::Linear);
    Step(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(0.5);
    EXPECT_FLOAT_EQ(x, 2.5f);
    t.Play();
    Step(0.25);
    // The paused half second is not made up on resuming. Only 0.25 + 0.25 s have been played,
    // which gives 5.
    EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(TweenCoreTest, ZeroDurationEndsOnTheFirstFrame) {
    ToX(7, 0).OnComplete(Note("complete"));
    Step(0.01);
    EXPECT_FLOAT_EQ(x, 7.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(TweenCoreTest, TimeScaleZeroStopsScaledTweensButNotRealTimeOnes) {
    float real = 0;
    ToX(10, 1).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so the time scale changes below must not
    // touch it.
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    engine::Time::SetTimeScale(0);
    Step(0.5);
    EXPECT_EQ(x, 0);
    EXPECT_FLOAT_EQ(real, 5.0f);
    engine::Time::SetTimeScale(2);
    Step(0.25);
    // At scale 2 the 0.25 s frame counts as 0.5 s here. The unscaled tween has had 0.5 + 0.25 s,
    // hence 7.5.
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(real, 7.5f);
}

TEST_F(TweenCoreTest, ATweenMadeInACallbackWaitsForTheNextFrame) {
    float y = 0;
    ToX(1, 0.5f).OnComplete(
        [&] { Tween::To([&] { return y; }, [&](float v) { y = v; }, 10, 1).SetEase(Ease::Linear); });
    Step(0.5);
    // The new tween must not be advanced by the frame that created it, or y would already have
    // moved.
    EXPECT_EQ(y, 0);
    Step(0.5);
    EXPECT_FLOAT_EQ(y, 5.0f);
}

TEST_F(TweenCoreTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    engine::LogCapture log;
    ToX(10, 1).SetEase(Ease::Linear).OnUpdate([] { throw std::runtime_error("boom"); });
    Step(0.5);
    Step(0.5);
    EXPECT_FLOAT_EQ(x, 10.0f);
    // Both frames throw and both are logged, so an exception neither kills the tween nor unhooks
    // the callback. The value still reaches its end.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "tween callback failed: boom"), 2);
}

TEST_F(TweenCoreTest, VectorAndColourTweensMoveEveryComponent) {
    engine::Vector3 v{0, 0, 0};
    engine::Color c{0, 0, 0, 1};
    Tween::To([&] { return v; }, [&](engine::Vector3 n) { v = n; }, engine::Vector3{2, 4, 6}, 1)
        .SetEase(Ease::Linear);
    Tween::To([&] { return c; }, [&](engine::Color n) { c = n; }, engine::Color{1, 0.5f, 0, 0}, 1)
        .SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(v, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(c, (engine::Color{0.5f, 0.25f, 0, 0.5f}));
}

TEST_F(TweenCoreTest, ToFloatStartsFromTheGivenValue) {
    std::vector<float> steps;
    // There is no getter here. The start of 100 is passed in, and the setter receives 50 and then
    // 0.
    Tween::ToFloat(100, 0, 1, [&](float v) { steps.push_back(v); }).SetEase(Ease::Linear);
    Step(0.5);
    Step(0.5);
    EXPECT_EQ(steps, (std::vector<float>{50, 0}));
}

TEST_F(TweenCoreTest, CurveEaseFollowsTheCurve) {
    // Up to the end and back: the value returns to its start at the end.
    engine::AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    // The tween lasts 2 s, so one second is curve time 0.5, where the curve is at 1. At the end
    // the curve is back at 0, and x must follow it instead of snapping to 10.
    ToX(10, 2).SetEase(curve);
    Step(1);
    EXPECT_FLOAT_EQ(x, 10.0f);
    Step(1);
    EXPECT_FLOAT_EQ(x, 0.0f);
}

class TweenTargetTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        go = engine::GameObject::Create("Mover");
    }
    engine::GameObject* go = nullptr;
    float x = 0;
    // Every tween made here is linear, lasts one second and is tied to the object's transform.
    engine::Tweener ToX(float end) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, 1)
            .SetEase(Ease::Linear)
            .SetTarget(go->transform());
    }
};

TEST_F(TweenTargetTest, DestroyedTargetEndsTheTweenQuietly) {
    auto t = ToX(10).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(0.5);
    engine::GameObject::Destroy(go);
    // The dead target is noticed while stepping. The setter is no longer called, so x stays at 5,
    // and neither OnComplete nor OnKill fires.
    Step(0.25);
    Step(1);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTargetTest, KillByTargetAndById) {
    float y = 0;
    auto a = ToX(10);
    auto b = ToX(20);
    auto c = Tween::To([&] { return y; }, [&](float v) { y = v; }, 1, 1).SetId("fade");
    EXPECT_TRUE(Tween::IsTweening(go->transform()));
    EXPECT_EQ(Tween::ActiveCount(), 3);
    // Kill returns how many tweens it ended. The third tween has an id but no target, so it
    // survives.
    EXPECT_EQ(Tween::Kill(go->transform()), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(Tween::Kill("fade", true), 1);
    EXPECT_FLOAT_EQ(y, 1.0f);
    // Killed tweens leave the count at once, with no frame in between.
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTargetTest, KillAllCanCompleteEveryTween) {
    ToX(10);
    EXPECT_EQ(Tween::KillAll(true), 1);
    EXPECT_FLOAT_EQ(x, 10.0f);
}

TEST_F(TweenTargetTest, WeakTargetEndsWhenItsOwnerLetsGo) {
    auto owner = std::make_shared<int>(1);
    auto t = Tween::To([this] { return x; }, [this](float v) { x = v; }, 10, 1).SetTarget(owner);
    Step(0.1);
    // The tween must not keep its target alive. If it held a strong reference, this reset would
    // not expire the target and the tween would run on.
    owner.reset();
    Step(0.1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTargetTest, EmptyHandleIgnoresEverything) {
    engine::Tweener none;
    // Setters on an empty handle still return something to chain on, so callers need no check
    // before configuring or killing.
    none.SetEase(Ease::InBack).SetLoops(3).OnComplete(Note("complete")).Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.ElapsedPercentage(), 0.0f);
}

}  // namespace
