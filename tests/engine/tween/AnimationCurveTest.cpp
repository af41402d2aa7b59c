/*
 * Checks curve evaluation through a table of sample points, then key editing through direct calls.
 * Each row builds a curve, evaluates it at one time and compares the result within 1e-5, so a new
 * shape of curve needs only another row. The later tests cover what evaluation relies on: keys
 * ordered by time with no two at the same time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/graphics/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

class CurveEvaluate : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluate, Value) {
    const auto& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// An infinite leaving tangent marks a stepped segment, which holds its left value: in SteppedHolds
// the curve is still 1 at 0.9, although the next key is 5.
const float kStep = std::numeric_limits<float>::infinity();

// EaseInOutQuarter follows 3t² - 2t³: 0.1875 - 0.03125 = 0.15625. In ArrivingTangent the slope of
// 4 is weighted by -0.125 at the middle, giving -0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEvaluate,
    ::testing::Values(
        CurveCase{"LinearQuarter", AnimationCurve::Linear(0, 0, 1, 10), 0.25f, 2.5f},
        CurveCase{"LinearOffsetRange", AnimationCurve::Linear(1, 2, 3, 6), 2.5f, 5.0f},
        CurveCase{"EaseInOutMiddle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveCase{"EaseInOutQuarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        // Hermite: a leaving slope of 2 over a two-second segment lifts the middle by 0.125 * 2 * 2.
        CurveCase{"TangentScaledBySegment", AnimationCurve({{0, 0, 0, 2}, {2, 0, 0, 0}}), 1.0f, 0.5f},
        CurveCase{"ArrivingTangent", AnimationCurve({{0, 0, 0, 0}, {1, 0, 4, 0}}), 0.5f, -0.5f},
        CurveCase{"ThreeKeysSecondSegment", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}}), 1.5f,
                  2.0f},
        CurveCase{"ClampBefore", AnimationCurve::Linear(0, 1, 1, 5), -3.0f, 1.0f},
        CurveCase{"ClampAfter", AnimationCurve::Linear(0, 1, 1, 5), 9.0f, 5.0f},
        CurveCase{"SteppedHolds", AnimationCurve({{0, 1, 0, kStep}, {1, 5, 0, 0}}), 0.9f, 1.0f},
        CurveCase{"Constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
        CurveCase{"SingleKey", AnimationCurve({{0.5f, 7, 0, 0}}), 0.0f, 7.0f},
        CurveCase{"Empty", AnimationCurve(), 0.5f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurve, KeysStaySortedAndTimesUnique) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(0.5f, 3), 1);
    // A second key at 0.5 is refused with -1, and the value 3 already there stays.
    EXPECT_EQ(c.AddKey(0.5f, 4), -1);
    EXPECT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[1].value, 3);
    EXPECT_EQ(c.startTime(), 0);
    EXPECT_EQ(c.endTime(), 1);
    c.RemoveKey(1);
    c.RemoveKey(5);  // out of range: nothing
    EXPECT_EQ(c.length(), 2);
}

TEST(AnimationCurve, HitsEachKeyExactly) {
    AnimationCurve c({{0, 2, 0, 5}, {0.3f, -1, 3, -2}, {1, 4, 1, 0}});
    for (const Keyframe& k : c.keys()) EXPECT_FLOAT_EQ(c.Evaluate(k.time), k.value);
}

}  // namespace
