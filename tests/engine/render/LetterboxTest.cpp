/*
 * Checks how a fixed portrait screen is fitted into a window, with one scale for both axes and the
 * picture centred, and how window points map back to screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Letterbox.h"

namespace {

using engine::Letterbox;
using engine::Rect;
using engine::Vector2;

TEST(LetterboxTest, FitsThePortraitScreenIntoAnyWindow) {
    struct Case {
        int w, h;
        Rect viewport;
        float scale;
    };
    // The scale is the smaller of w / 1080 and h / 1920. For 1000x960 that is min(0.926, 0.5) =
    // 0.5, so the picture is 540 wide and starts at (1000 - 540) / 2 = 230.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}, 0.5f},     // the default window: exact fit
        {1000, 960, {230, 0, 540, 960}, 0.5f},  // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}, 0.5f},  // taller: bars top and bottom
        {1080, 1920, {0, 0, 1080, 1920}, 1.0f}, {2160, 1920, {540, 0, 1080, 1920}, 1.0f},
    };
    for (const auto& c : cases) {
        Letterbox fit(c.w, c.h, 1080, 1920);
        EXPECT_EQ(fit.viewport(), c.viewport) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(fit.scale(), c.scale) << c.w << "x" << c.h;
    }
}

TEST(LetterboxTest, MapsWindowPointsToScreenPixels) {
    Letterbox fit(1000, 960, 1080, 1920);
    EXPECT_EQ(fit.ToScreen({230, 0}), (Vector2{0, 0}));
    // (500 - 230) / 0.5 = 540 and 480 / 0.5 = 960, the middle of the screen.
    EXPECT_EQ(fit.ToScreen({500, 480}), (Vector2{540, 960}));
    EXPECT_TRUE(fit.InsideScreen({500, 480}));
    EXPECT_FALSE(fit.InsideScreen({100, 480}));  // on the left bar
    EXPECT_FALSE(fit.InsideScreen({800, 480}));  // on the right bar
}

TEST(LetterboxTest, DegenerateSizesDoNotDivideByZero) {
    // With zero sizes the ratios would be 0 / 0.
    Letterbox fit(0, 0, 0, 0);
    EXPECT_GT(fit.scale(), 0);
    Vector2 p = fit.ToScreen({1, 1});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
