/*
 * Checks how a skeleton's tracks move through animations: when entries start, complete, end and
 * give way to queued ones. The fixture registers three clips of known length and subscribes to the
 * state-wide signals before any animation is set, so the first start is recorded too. Each event
 * becomes a line of text with the clip name and the frame number, and tests compare the whole
 * list, which fixes order and timing together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::TrackEntry;

class SkeletonAnimationTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        go = GameObject::Create("Dragon");
        skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->AddClip("idle", 1.0f);
        skeleton->AddClip("attack", 0.5f);
        skeleton->AddClip("roar", 2.0f);
        auto& state = skeleton->animationState();
        state.Start.AddListener([this](TrackEntry& e) { Record("start", e); });
        state.Complete.AddListener([this](TrackEntry& e) { Record("complete", e); });
        state.End.AddListener([this](TrackEntry& e) { Record("end", e); });
    }
    // The stamp is the frame counter at the time of the call. Before any frame it is 0, and inside
    // the fifth frame it is still 4, which is why a 0.5 second clip stepped by 0.1 completes at
    // @4.
    void Record(const char* what, TrackEntry& e) {
        events.push_back(std::string(what) + " " + e.animationName() + "@" +
                         std::to_string(engine::Time::frameCount()));
    }

    GameObject* go = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> events;
};

TEST_F(SkeletonAnimationTest, ANonLoopingClipCompletesOnceAndHoldsItsEnd) {
    auto entry = skeleton->animationState().SetAnimation(0, "attack", false);
    ASSERT_TRUE(entry);
    int completes = 0;
    // The entry has its own Complete signal beside the state-wide one. Eight frames run well past
    // the clip's end, so a repeated completion would be counted.
    entry->Complete.AddListener([&](TrackEntry&) { ++completes; });
    Frames(8, 0.1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"start attack@0", "complete attack@4"}));
    EXPECT_TRUE(entry->isComplete());
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.5f);
    EXPECT_EQ(skeleton->AnimationName(), "attack");
}

TEST_F(SkeletonAnimationTest, ALoopingClipCompletesAtTheEndOfEveryLoop) {
    auto entry = skeleton->animationState().SetAnimation(0, "idle", true);
    // Ten steps of 0.25 make 2.5 seconds. The one-second clip completes in the fourth and eighth
    // steps, stamped 3 and 7. The animation time wraps to 0.5 while the track time runs on to 2.5.
    Frames(10, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"start idle@0", "complete idle@3", "complete idle@7"}));
    EXPECT_NEAR(entry->animationTime(), 0.5f, 1e-5);
    EXPECT_NEAR(entry->trackTime(), 2.5f, 1e-5);
}

TEST_F(SkeletonAnimationTest, SettingAnotherAnimationEndsTheCurrentOne) {
    skeleton->animationState().SetAnimation(0, "idle", true);
    Frames(1, 0.1);
    // The clip is cut off after 0.1 seconds, so it gets an end but no complete, and that end comes
    // before the start of its successor.
    skeleton->animationState().SetAnimation(0, "roar", false);
    EXPECT_EQ(events, (std::vector<std::string>{"start idle@0", "end idle@1", "start roar@1"}));
    EXPECT_EQ(skeleton->AnimationName(), "roar");
}

TEST_F(SkeletonAnimationTest, AQueuedAnimationFollowsTheEndOfTheCurrentOne) {
    skeleton->animationState().SetAnimation(0, "attack", false);
    auto next = skeleton->animationState().AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(next);
    // A requested delay of 0 means waiting for the previous clip to finish, so the entry reports
    // that clip's length, 0.5, as its delay.
    EXPECT_FLOAT_EQ(next->delay(), 0.5f);
    Frames(4, 0.1);
    EXPECT_EQ(skeleton->AnimationName(), "attack");
    // The fifth step finishes the attack and starts idle within the same frame. The sixth moves
    // idle forward, so its track time is 0.1.
    Frames(2, 0.1);
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    EXPECT_EQ(events, (std::vector<std::string>{"start attack@0", "complete attack@4", "end attack@4",
                                                "start idle@4"}));
    EXPECT_NEAR(next->trackTime(), 0.1f, 1e-5);
}

TEST_F(SkeletonAnimationTest, APositiveDelayCountsFromTheStartOfThePreviousEntry) {
    skeleton->animationState().SetAnimation(0, "roar", false);
    skeleton->animationState().AddAnimation(0, "attack", false, 0.25f);
    // Two frames reach 0.2, short of the 0.25 delay; the third reaches 0.3 and switches, although
    // roar has most of its 2 seconds left.
    Frames(2, 0.1);
    EXPECT_EQ(skeleton->AnimationName(), "roar");
    Frames(1, 0.1);
    EXPECT_EQ(skeleton->AnimationName(), "attack");
}

TEST_F(SkeletonAnimationTest, AListenerMaySetTheNextAnimationFromComplete) {
    auto entry = skeleton->animationState().SetAnimation(0, "attack", false);
    // Replaces the entry from inside its own Complete call, so the state has to cope with the
    // track changing in the middle of its update. The events come out in the same order as for a
    // queued animation.
    entry->Complete.AddListener(
        [this](TrackEntry&) { skeleton->animationState().SetAnimation(0, "idle", true); });
    Frames(6, 0.1);
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    EXPECT_EQ(events, (std::vector<std::string>{"start attack@0", "complete attack@4", "end attack@4",
                                                "start idle@4"}));
}

TEST_F(SkeletonAnimationTest, TimeScalesOfEntrySkeletonAndStateMultiply) {
    auto entry = skeleton->animationState().SetAnimation(0, "idle", false);
    // The three factors give 2 * 0.5 * 2 = 2, so each 0.1 frame advances the track by 0.2 and
    // three frames reach 0.6, still inside the one-second clip.
    entry->SetTimeScale(2);
    skeleton->SetTimeScale(0.5f);
    skeleton->animationState().SetTimeScale(2);
    Frames(3, 0.1);
    EXPECT_NEAR(entry->trackTime(), 0.6f, 1e-5);
}

TEST_F(SkeletonAnimationTest, AnUnknownClipIsLoggedAndChangesNothing) {
    skeleton->animationState().SetAnimation(0, "idle", true);
    engine::LogCapture log;
    // Both refused calls return an empty entry and log one error each, hence the count of 2. The
    // running idle gets neither an end nor a restart.
    EXPECT_FALSE(skeleton->animationState().SetAnimation(0, "fly", true));
    EXPECT_FALSE(skeleton->animationState().AddAnimation(0, "fly", true, 0));
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SkeletonAnimation Dragon: animation not found: fly"), 2)
        << log.Dump();
    EXPECT_EQ(events, (std::vector<std::string>{"start idle@0"}));
}

TEST_F(SkeletonAnimationTest, ClearingATrackEndsItsEntry) {
    skeleton->animationState().SetAnimation(0, "idle", true);
    // No frame runs in this test, so the end event has to be raised by ClearTrack itself.
    skeleton->animationState().ClearTrack(0);
    EXPECT_EQ(skeleton->AnimationName(), "");
    EXPECT_EQ(events, (std::vector<std::string>{"start idle@0", "end idle@0"}));
}

TEST_F(SkeletonAnimationTest, AnimationNameSetBeforeWakingStartsTrackZero) {
    auto* holder = GameObject::Create("Holder");
    // The holder is inactive before the skeleton is added beneath it, which keeps the component
    // asleep while its name and clips are set. Until it wakes, AnimationName answers with the
    // requested name; activating the holder puts the entry on track 0.
    holder->SetActive(false);
    auto* s = GameObject::Create("Boss", holder)->AddComponent<SkeletonAnimation>();
    s->SetLoop(true);
    s->SetAnimationName("walk");
    s->AddClip("walk", 1.0f);  // clips may arrive after the name
    EXPECT_EQ(s->AnimationName(), "walk");
    holder->SetActive(true);
    auto e = s->animationState().GetCurrent(0);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->loop());
    s->SetAnimationName("walk");  // the same name does not restart it
    // Compares the entries themselves: a restart would have put a new one on the track.
    EXPECT_EQ(s->animationState().GetCurrent(0), e);
}

TEST_F(SkeletonAnimationTest, AnInactiveSkeletonDoesNotAdvance) {
    auto entry = skeleton->animationState().SetAnimation(0, "idle", true);
    go->SetActive(false);
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.0f);
}

}  // namespace
