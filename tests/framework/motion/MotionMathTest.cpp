/*
 * Checks the motion helpers by feeding them small inputs whose results can be worked out by hand.
 * The curve cases run from a parameter table, while the spring cases drive one object through
 * SetRestPos, OnUpdate and OnReleased and read its public fields after each stage. The remaining
 * cases cover a rejected mass and an integer value wrapper.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/utilities/motion/BezierTool.h"
#include "framework/utilities/motion/IntValue.h"
#include "framework/utilities/motion/Spring.h"

namespace {

using engine::Vector3;
using Halvoran::BezierTool;

struct BezierCase {
    float t;
    Vector3 expected;
};

class Bezier : public ::testing::TestWithParam<BezierCase> {};

TEST_P(Bezier, QuadraticThroughTheControlPoint) {
    const Vector3 start{0, 0, 0}, end{4, 0, 8}, tan{2, 4, 0};
    Vector3 p = BezierTool::Bezier(start, end, tan, GetParam().t);
    EXPECT_FLOAT_EQ(p.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(p.y, GetParam().expected.y);
    EXPECT_FLOAT_EQ(p.z, GetParam().expected.z);
}

// At 0.5: 0.25 start + 0.5 tanPoint + 0.25 end.
INSTANTIATE_TEST_SUITE_P(Points, Bezier,
                         ::testing::Values(BezierCase{0, {0, 0, 0}}, BezierCase{1, {4, 0, 8}},
                                           BezierCase{0.5f, {2, 2, 2}}));

// The second tangent is the first times -2, so the two differ whenever they are not zero. The
// comparison is exact: at 0 and 1 the tangent terms must vanish completely, not just become small.
TEST(BezierTool, InterpolateEndsAtItsEndsWhateverTheTangents) {
    const Vector3 start{1, 2, 3}, end{-4, 5, 0};
    for (Vector3 tan : {Vector3{0, 0, 0}, Vector3{100, -50, 7}, Vector3{-3, 9, -1}}) {
        EXPECT_EQ(BezierTool::Interpolate(start, end, tan, tan * -2, 0), start);
        EXPECT_EQ(BezierTool::Interpolate(start, end, tan, tan * -2, 1), end);
    }
    // Flat tangents: the middle lies halfway.
    EXPECT_EQ(BezierTool::Interpolate({0, 0, 0}, {2, 4, 6}, {}, {}, 0.5f), (Vector3{1, 2, 3}));
}

TEST(Spring, OneStepTowardsANewRestPosition) {
    Halvoran::Spring s(0, 0, 0.2f, 0.92f, 1);
    s.SetRestPos(1, 0);
    s.OnUpdate();
    // The pull is (1 - 0) * 0.2 = 0.2, damped by 0.92 to 0.184. The position then moves by that
    // new velocity, so it reads 0.184 too after a single step.
    EXPECT_NEAR(s.mVelocity.x, 0.184f, 1e-6f);
    EXPECT_EQ(s.mVelocity.y, 0.0f);
    EXPECT_NEAR(s.mTempPos.x, 0.184f, 1e-6f);
    EXPECT_EQ(s.mTempPos.y, 0.0f);
}

TEST(Spring, SettlesAtRestAndReleaseReturnsHome) {
    Halvoran::Spring s(2, 3, 0.2f, 0.92f, 1);
    EXPECT_EQ(s.mRestPos, (engine::Vector2{2, 3}));
    s.SetRestPos(10, 3);
    // By the rule of the one-step test, the swing shrinks by about sqrt(0.92) = 0.96 a step, so
    // 500 steps bring the starting gap of 8 far below the tolerance.
    for (int i = 0; i < 500; ++i) s.OnUpdate();
    EXPECT_NEAR(s.mTempPos.x, 10.0f, 1e-3f);
    s.OnReleased();
    // Only the rest position returns to the constructor's point here; no update follows the
    // release, so the moving position is not checked.
    EXPECT_EQ(s.mRestPos, (engine::Vector2{2, 3}));
}

TEST(Spring, RefusesNoMass) {
    engine::LogCapture log;
    Halvoran::Spring s(0, 0, 0.2f, 0.92f, 0);
    EXPECT_EQ(s.mMass, 1.0f);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "Spring: mass must be above 0, keeping 1"));
}

TEST(IntValue, HoldsAnIntOfTypeInt) {
    Halvoran::IntValue v(42);
    EXPECT_EQ(v.Value(), 42);
    v.SetValue(-7);
    EXPECT_EQ(v.value, -7);
    EXPECT_EQ(v.BaseValueType, Halvoran::ValueType::Int);
    // Pins the number behind the enumerator, so inserting or reordering values before it fails
    // here.
    EXPECT_EQ(static_cast<int>(Halvoran::ValueType::BigInt), 4);
}

}  // namespace
