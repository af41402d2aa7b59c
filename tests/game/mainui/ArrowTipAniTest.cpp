// The pointer arrow: its bounce heights, stopping and starting again, and its fades.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mainui/ArrowTipAni.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace overlay_tests {
namespace {

using Halvoran::ArrowTipAni;

class ArrowTipAniTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        go = engine::CreateUIObject("Arrow");
        rect = engine::RectTransform::Of(go);
        rect->SetAnchoredPosition({15, restY});
        image = go->AddComponent<engine::Image>();
        arrow = go->AddComponent<ArrowTipAni>();
        arrow->Init(20);
    }
    float Y() const { return rect->anchoredPosition().y - restY; }
    // The heights at which the arrow turns during the next `frames` frames, starting from the current one;
    // frames where it rests (a wait a frame longer than its move) are skipped.
    std::vector<float> Turns(int frames) {
        std::vector<float> turns;
        float prev = Y();
        int dir = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const float y = Y();
            if (std::fabs(y - prev) < 1e-4f) continue;
            const int d = y < prev ? -1 : 1;
            if (dir != 0 && d != dir) turns.push_back(prev);
            dir = d;
            prev = y;
        }
        return turns;
    }
    static void ExpectSwings(const std::vector<float>& turns, std::size_t atLeast) {
        ASSERT_GE(turns.size(), atLeast);
        for (std::size_t i = 0; i < turns.size(); ++i)
            EXPECT_NEAR(turns[i], i % 2 == 0 ? -40 : -20, 1e-3) << "turn " << i;
    }

    const float restY = 0;
    engine::GameObject* go = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    ArrowTipAni* arrow = nullptr;
};

TEST_F(ArrowTipAniTest, ANewArrowKeepsItsRestPositionAndDistance) {
    auto* other = engine::CreateUIObject("Other")->AddComponent<ArrowTipAni>();
    EXPECT_FLOAT_EQ(other->moveDistance, 20);
    EXPECT_EQ(arrow->prePosition, (engine::Vector2{15, 0}));
    EXPECT_FALSE(arrow->IsHide());
}

TEST_F(ArrowTipAniTest, TheArrowSinksTwoDistancesThenSwingsBetweenOneAndTwoBelowItsRest) {
    arrow->ArrowMove();
    // Down through -20 to -40 over the first two steps, then up and down by one distance each step.
    ExpectSwings(Turns(18 * 11), 8);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 15) << "the bounce is vertical";
}

TEST_F(ArrowTipAniTest, StoppingFadesTheArrowOutAndHoldsItWhereItIs) {
    arrow->ArrowMove();
    Frames(18 * 3);
    EXPECT_NEAR(image->color().a, 1, 1e-4);
    arrow->StopMove();
    EXPECT_TRUE(arrow->IsHide());
    const float at = Y();
    Frames(18 * 4);
    EXPECT_NEAR(Y(), at, 1e-4) << "no step runs after the stop";
    EXPECT_NEAR(image->color().a, 0, 1e-4);
}

TEST_F(ArrowTipAniTest, StartingAgainRightAfterAStopBouncesFromTheRestPositionWithOneLoop) {
    arrow->ArrowMove();
    Frames(18 * 2 + 5);  // mid-step, so the old loop is still waiting
    arrow->StopMove();
    arrow->ArrowMove();
    EXPECT_NEAR(Y(), 0, 1e-4);
    // One loop only: with the old one still running, the steps would add up and drift.
    ExpectSwings(Turns(18 * 9), 6);
    EXPECT_NEAR(image->color().a, 1, 1e-4) << "the fade-in replaced the fade-out";
}

TEST_F(ArrowTipAniTest, ADestroyedArrowEndsItsBounceQuietly) {
    arrow->ArrowMove();
    Frames(18);
    ASSERT_GT(engine::Tween::ActiveCount(), 0) << "the bounce runs";
    ASSERT_GT(engine::Scheduler::PendingCount(), 0u) << "its loop waits for the next step";
    engine::LogCapture log;
    engine::GameObject::Destroy(go);
    Frames(60);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0) << "no move or fade goes on without the arrow";
    EXPECT_EQ(engine::Scheduler::PendingCount(), 0u) << "the loop has ended";
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

}  // namespace
}  // namespace overlay_tests
