/*
 * Drives sequences frame by frame and checks where their children stand on a shared timeline, when
 * callbacks fire and who owns a child. The fixture's x and y are the animated values, and
 * callbacks record their names in a list whose order is compared at the end. The tweens are
 * linear, so each expected value follows from the elapsed time alone. Later tests cover looping,
 * refused changes, killing, destroyed targets and delayed calls.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using Calls = std::vector<std::string>;

class SequenceTest : public tween_test::TweenFixture {
protected:
    float x = 0, y = 0;
    // Reads its start through the getter only when it begins to play, so a tween appended after
    // another continues from the value the first one left.
    engine::Tweener ToX(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    engine::Tweener ToY(float end, float duration) {
        return Tween::To([this] { return y; }, [this](float v) { y = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
    auto seq = Tween::Sequence();
    // The x tweens fill 0 to 1 and 1 to 2, and the joined y tween shares the start of the first.
    // The insert at 2.5 leaves a gap after 2 and stretches the length to 3.
    seq.Append(ToX(10, 1)).Join(ToY(4, 0.5f)).Append(ToX(20, 1)).Insert(2.5f, ToY(0, 0.5f));
    EXPECT_FLOAT_EQ(seq.Duration(), 3.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    Step(1.0);  // 1.25: the second x tween starts from where the first ended
    EXPECT_FLOAT_EQ(x, 12.5f);
    EXPECT_FLOAT_EQ(y, 4.0f);
    Step(1.5);  // 2.75: the inserted y tween is halfway back
    EXPECT_FLOAT_EQ(x, 20.0f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(x, 20.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, AJumpOverWholeTweensLeavesEachAtItsEnd) {
    auto seq = Tween::Sequence();
    seq.Append(ToX(10, 0.5f)).Append(ToX(-3, 0.5f)).Append(ToY(1, 0.5f));
    // One frame passes the ends at 0.5 and 1.0 and lands halfway into the third tween. The two
    // skipped tweens must still be applied in order, or x would not finish at -3.
    Step(1.25);
    EXPECT_FLOAT_EQ(x, -3.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(SequenceTest, CallbacksFireInTimelineOrder) {
    auto seq = Tween::Sequence();
    // The entry for 0.25 is added after those for 0.5, yet runs before them: time decides first,
    // and the order of adding only settles ties. So a.start precedes callback@0, because the tween
    // was added first.
    seq.Append(ToX(1, 0.5f).OnStart(Note("a.start")).OnComplete(Note("a.complete")))
        .AppendCallback(Note("callback@0.5"))
        .Append(ToY(1, 0.5f).OnStart(Note("b.start")).OnComplete(Note("b.complete")))
        .InsertCallback(0.25f, Note("callback@0.25"))
        .InsertCallback(0, Note("callback@0"))
        .OnStart(Note("seq.start"))
        .OnStepComplete(Note("seq.step"))
        .OnComplete(Note("seq.complete"))
        .OnKill(Note("seq.kill"));
    // Five frames reach 1.25, past the end at 1.0, so a callback repeated after completion would
    // show up as an extra entry.
    for (int i = 0; i < 5; ++i) Step(0.25);
    // Entries at the same time run in the order they were added.
    Calls expected{"seq.start", "a.start",    "callback@0", "callback@0.25", "a.complete", "callback@0.5",
                   "b.start",   "b.complete", "seq.step",   "seq.complete",  "seq.kill"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SequenceTest, PrependIntervalDelaysEverythingSoFar) {
    auto seq = Tween::Sequence();
    // Prepending moves both the tween and the callback at 0 to 0.5. The closing interval is added
    // after that, so the length is 0.5 + 1 + 0.5 = 2.
    seq.Append(ToX(10, 1)).InsertCallback(0, Note("at start")).PrependInterval(0.5f).AppendInterval(0.5f);
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    Step(0.25);
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(calls.empty());
    // At 0.75 the tween has run for 0.25 seconds, hence 2.5.
    Step(0.5);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_EQ(calls, Calls{"at start"});
    Step(1.0);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_TRUE(seq.IsActive());  // the closing interval is still running
    Step(0.25);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindToTheStartAndFireCallbacksEachLoop) {
    auto seq = Tween::Sequence();
    // One loop lasts a second: x goes 0 to 10, then 10 to 4. At 0.75 it is halfway down, at 7.
    seq.Append(ToX(10, 0.5f)).Append(ToX(4, 0.5f)).InsertCallback(0, Note("loop")).SetLoops(3);
    Step(0.75);
    EXPECT_FLOAT_EQ(x, 7.0f);
    Step(0.5);  // 1.25: second loop, first tween again from 0
    EXPECT_FLOAT_EQ(x, 5.0f);
    // Reaches 3.0, the end of the third loop. A restart loop finishes on its end value, so x stays
    // at 4 and is not rewound once more.
    Step(1.75);
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_EQ(calls, (Calls{"loop", "loop", "loop"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedSequenceReplaysWithItsParent) {
    auto inner = Tween::Sequence();
    inner.AppendCallback(Note("inner@0")).Append(ToY(2, 0.5f));
    auto outer = Tween::Sequence();
    // The inner sequence begins at 0.5 of each outer loop, so its callback fires there and y runs
    // from 0.5 to 1.0. Duration(false) leaves the loops out and gives 1, not 2.
    outer.Append(ToX(1, 0.5f)).Append(inner).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(false), 1.0f);
    Step(0.75);
    EXPECT_FLOAT_EQ(y, 1.0f);
    Step(0.5);  // 1.25: second loop, both rewound
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    Step(0.75);
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_EQ(calls, (Calls{"inner@0", "inner@0"}));
}

TEST_F(SequenceTest, YoyoPlaysBackwardsAndFiresCallbacksOnTheWayBack) {
    auto seq = Tween::Sequence();
    // The callback sits at 0.5 of a one-second loop. It is crossed going forward at 0.5 and again
    // going back at 1.5, between the frames at 1.25 and 1.75.
    seq.Append(ToX(10, 1)).InsertCallback(0.5f, Note("middle")).SetLoops(2, LoopType::Yoyo);
    Step(0.75);
    EXPECT_FLOAT_EQ(x, 7.5f);
    Step(0.5);  // 1.25: on the way back
    EXPECT_FLOAT_EQ(x, 7.5f);
    Step(0.5);
    EXPECT_FLOAT_EQ(x, 2.5f);
    Step(0.25);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(calls, (Calls{"middle", "middle"}));
}

TEST_F(SequenceTest, EndlessSequenceKeepsCycling) {
    // Three linear turns to 10, -20 and 0 degrees, as an endless shake.
    float angle = 0;
    auto to = [&](float end, float d) {
        return Tween::To([&] { return angle; }, [&](float v) { angle = v; }, end, d).SetEase(Ease::Linear);
    };
    auto seq = Tween::Sequence();
    // One cycle takes 0.8 seconds, so the 40 frames of 0.2 below add 8 seconds and return to the
    // same point of the cycle. The looser tolerance there allows for rounding that builds up over
    // the frames.
    seq.Append(to(10, 0.2f)).Append(to(-20, 0.4f)).Append(to(0, 0.2f)).SetLoops(-1);
    Step(0.1);
    EXPECT_NEAR(angle, 5.0f, 1e-4f);
    Step(0.3);  // 0.4: halfway from 10 to -20
    EXPECT_NEAR(angle, -5.0f, 1e-4f);
    for (int i = 0; i < 40; ++i) Step(0.2);  // ten more cycles
    EXPECT_NEAR(angle, -5.0f, 1e-3f);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_EQ(seq.CompletedLoops(), 10);
}

TEST_F(SequenceTest, RefusesChangesOnceStarted) {
    engine::LogCapture log;
    auto seq = Tween::Sequence();
    seq.Append(ToX(10, 1));
    // The first frame starts the sequence, and from then on Append logs an error and leaves it as
    // it was.
    Step(0.1);
    auto late = ToY(1, 1);
    seq.Append(late);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "tween: a sequence cannot change once it has started"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(y, 0.5f);  // the refused tween runs on its own
}

TEST_F(SequenceTest, ATweenJoinsOnlyOneSequence) {
    engine::LogCapture log;
    auto t = ToX(10, 1);
    // The first Append claims the tween, so the second is refused and b stays empty with a length
    // of 0.
    auto a = Tween::Sequence().Append(t);
    auto b = Tween::Sequence().Append(t);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "tween: only a new tween can join a sequence"));
    EXPECT_FLOAT_EQ(b.Duration(), 0.0f);
    EXPECT_EQ(Tween::ActiveCount(), 2);  // the two sequences; the tween plays inside the first
}

TEST_F(SequenceTest, EndlessChildPlaysOneLoop) {
    engine::LogCapture log;
    // An endless child has no end to place the next tween after, so it counts as a single loop and
    // y follows at 1.
    auto seq = Tween::Sequence().Append(ToX(10, 1).SetLoops(-1)).Append(ToY(1, 1));
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Warning, "tween: an endless tween inside a sequence plays one loop"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
}

TEST_F(SequenceTest, KillEndsTheChildrenToo) {
    auto child = ToX(10, 1).OnKill(Note("child.kill"));
    auto seq = Tween::Sequence().Append(child).OnKill(Note("seq.kill"));
    Step(0.5);
    // Killing a child through its own handle does nothing while a sequence owns it. Killing the
    // sequence ends the child first, which gives the order of the two notes.
    child.Kill();  // a child belongs to its sequence
    EXPECT_TRUE(child.IsActive());
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(calls, (Calls{"child.kill", "seq.kill"}));
    EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestOfTheTimeline) {
    auto seq = Tween::Sequence();
    seq.Append(ToX(10, 1)).AppendCallback(Note("end")).Append(ToY(3, 1));
    Step(0.5);
    // Passing true plays out what is left before ending: x reaches 10, the callback at 1 fires,
    // and y, which had not started, runs to 3. A plain Kill would leave x at 5.
    seq.Kill(true);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 3.0f);
    EXPECT_EQ(calls, Calls{"end"});
}

TEST_F(SequenceTest, ChildWhoseTargetIsDestroyedIsSkipped) {
    auto* go = engine::GameObject::Create("Gone");
    auto seq = Tween::Sequence();
    // Only the x tween is tied to the object. Destroying it freezes x at 5, while y and the
    // sequence's own completion carry on.
    seq.Append(ToX(10, 1).SetTarget(go)).Join(ToY(10, 1)).OnComplete(Note("complete"));
    Step(0.5);
    engine::GameObject::Destroy(go);
    Step(0.5);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 10.0f);
    EXPECT_EQ(calls, Calls{"complete"});
}

TEST_F(SequenceTest, DelayedCallRunsOnRealTimeByDefault) {
    // With the time scale at 0, only calls on real time can advance. The third argument, false,
    // puts the second call on scaled time, so its half second starts to count only once the scale
    // is back at 1.
    engine::Time::SetTimeScale(0);
    engine::DOVirtual::DelayedCall(0.5f, Note("real"));
    engine::DOVirtual::DelayedCall(0.5f, Note("scaled"), false);
    Step(0.25);
    EXPECT_TRUE(calls.empty());
    Step(0.25);
    EXPECT_EQ(calls, Calls{"real"});
    engine::Time::SetTimeScale(1);
    Step(0.5);
    Step(0.5);
    EXPECT_EQ(calls, (Calls{"real", "scaled"}));
}

TEST_F(SequenceTest, DelayedCallOfZeroCallsOnTheNextFrame) {
    // Even with no delay the call waits for a frame and does not run inside DelayedCall, so the
    // caller can finish its own work first.
    engine::DOVirtual::DelayedCall(0, Note("now"));
    EXPECT_TRUE(calls.empty());
    Step(0.01);
    EXPECT_EQ(calls, Calls{"now"});
}

}  // namespace
