/*
 * Tweens the z angle of a transform and checks which way and how far it turns in each rotate mode.
 * The wheel starts at 350 degrees, so a target of 10 lies 20 degrees ahead across the wrap or 340
 * degrees back, which separates the modes. The last table checks the folding of an angle
 * difference on its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/AngleTweenCore.h"
#include "engine/tween/TweenShortcuts.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Ease;
using engine::RotateMode;

// Maps an angle into one turn; fmod keeps the sign, so -10 needs the extra 360 to become 350.
float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}

class RotateTweenTest : public tween_test::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        t = engine::GameObject::Create("Wheel")->transform();
        t->SetLocalEulerZ(350);
    }
    engine::Transform* t = nullptr;
};

TEST_F(RotateTweenTest, FastTakesTheShortWayRound) {
    engine::DOLocalRotate(t, 10, 1).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_FLOAT_EQ(Wrapped(t->localEulerZ()), 0.0f);
    Step(0.5);
    EXPECT_NEAR(t->localEulerZ(), 370.0f, 1e-4f);  // +20 degrees
    EXPECT_NEAR(Wrapped(t->localEulerZ()), 10.0f, 1e-4f);
}

TEST_F(RotateTweenTest, FastBeyond360TurnsByTheWholeDifference) {
    engine::DOLocalRotate(t, 10, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(0.5);
    // The difference is 10 - 350 = -340, so halfway is 350 - 170 = 180.
    EXPECT_FLOAT_EQ(t->localEulerZ(), 180.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(t->localEulerZ(), 10.0f);
}

TEST_F(RotateTweenTest, LocalAxisAddAddsToTheCurrentAngle) {
    engine::DOLocalRotate(t, 10, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Step(1);
    EXPECT_FLOAT_EQ(t->localEulerZ(), 360.0f);
}

TEST_F(RotateTweenTest, IncrementalLoopsKeepTurning) {
    t->SetLocalEulerZ(0);
    engine::DOLocalRotate(t, 1, 0.2f, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
    // Three seconds hold 15 loops of 0.2 seconds, and each adds one degree to where the last
    // ended.
    for (int i = 0; i < 30; ++i) Step(0.1);
    EXPECT_NEAR(t->localEulerZ(), 15.0f, 1e-3f);
}

TEST_F(RotateTweenTest, WorldRotationAccountsForTheParent) {
    auto* child = engine::GameObject::Create("Spoke", t->gameObject())->transform();
    engine::DORotate(child, 20, 1).SetEase(Ease::Linear);  // world 350 to 20: +30
    Step(1);
    EXPECT_NEAR(Wrapped(child->eulerZ()), 20.0f, 1e-4f);
    EXPECT_NEAR(child->localEulerZ(), 30.0f, 1e-4f);
}

struct TurnCase {
    float difference, shortest;
};

class ShortestTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(ShortestTurn, FoldsIntoHalfATurn) {
    EXPECT_FLOAT_EQ(engine::AngleTweenCore::ShortestTurn(GetParam().difference), GetParam().shortest);
}

// A difference of exactly half a turn keeps its sign, so 180 and -180 both stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, ShortestTurn,
                         ::testing::Values(TurnCase{-340, 20}, TurnCase{190, -170}, TurnCase{180, 180},
                                           TurnCase{-180, -180}, TurnCase{720, 0}, TurnCase{-90, -90}));

}  // namespace
