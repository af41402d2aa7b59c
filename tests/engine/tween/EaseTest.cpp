/*
 * Runs every listed ease through the same three probes: 0 at the start, 1 at the end and a known
 * value halfway. The halfway value tells apart curves that share both ends, though the symmetric
 * ones all give 0.5 there. Separate tests cover times outside 0 to 1 and the default ease.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    const char* name;
    float half;  // the textbook value at t = 0.5
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, StartsAtZeroEndsAtOneAndPassesTheTextbookMiddle) {
    const auto& c = GetParam();
    EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.0f), 0.0f, 1e-6f) << c.name;
    EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.5f), c.half, 1e-4f) << c.name;
    EXPECT_NEAR(engine::EvaluateEase(c.ease, 1.0f), 1.0f, 1e-6f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    AllEases, EaseTable,
    ::testing::Values(
        EaseCase{Ease::Linear, "Linear", 0.5f}, EaseCase{Ease::InSine, "InSine", 0.292893f},
        EaseCase{Ease::OutSine, "OutSine", 0.707107f}, EaseCase{Ease::InOutSine, "InOutSine", 0.5f},
        EaseCase{Ease::InQuad, "InQuad", 0.25f}, EaseCase{Ease::OutQuad, "OutQuad", 0.75f},
        EaseCase{Ease::InOutQuad, "InOutQuad", 0.5f}, EaseCase{Ease::InCubic, "InCubic", 0.125f},
        EaseCase{Ease::OutCubic, "OutCubic", 0.875f}, EaseCase{Ease::InOutCubic, "InOutCubic", 0.5f},
        EaseCase{Ease::InQuart, "InQuart", 0.0625f}, EaseCase{Ease::OutQuart, "OutQuart", 0.9375f},
        EaseCase{Ease::InQuint, "InQuint", 0.03125f}, EaseCase{Ease::OutQuint, "OutQuint", 0.96875f},
        EaseCase{Ease::InExpo, "InExpo", 0.03125f}, EaseCase{Ease::OutExpo, "OutExpo", 0.96875f},
        EaseCase{Ease::InCirc, "InCirc", 0.133975f}, EaseCase{Ease::OutCirc, "OutCirc", 0.866025f},
        EaseCase{Ease::InBack, "InBack", -0.0876975f}, EaseCase{Ease::OutBack, "OutBack", 1.0876975f},
        EaseCase{Ease::InOutBack, "InOutBack", 0.5f}, EaseCase{Ease::InBounce, "InBounce", 0.234375f},
        EaseCase{Ease::OutBounce, "OutBounce", 0.765625f}, EaseCase{Ease::InElastic, "InElastic", -0.015625f},
        EaseCase{Ease::OutElastic, "OutElastic", 1.015625f}),
    [](const auto& info) { return std::string(info.param.name); });

// The back eases leave the 0 to 1 range by design, so the time has to be clamped, not the result.
TEST(Ease, ClampsTimeOutsideTheUnitRange) {
    EXPECT_EQ(engine::EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(engine::EvaluateEase(Ease::InBack, 1.5f), 1.0f);
}

TEST(Ease, DefaultIsOutQuad) {
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
