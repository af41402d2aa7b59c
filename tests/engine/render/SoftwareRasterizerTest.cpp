/*
 * Checks the software rasterizer pixel by pixel: what a quad, line or text run covers, and how
 * texels, tint, material, alpha, clip and scale combine. The simpler tests draw on a black target,
 * then probe single pixels with PixelIs or count the touched ones with CountNot. The larger ones
 * draw the same content in two ways, such as a whole list through Rasterize against one call per
 * command, and require identical pixels. The text tests load a default font first and cannot run
 * without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TtfFont.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Color;
using engine::DrawQuad;
using engine::Texture2D;
using engine::Vector2;

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Screen pixels with y down: a rect given by its top-left corner and size.
DrawQuad Rect(float x, float y, float w, float h, Color c) {
    // The corner order also decides how a sprite lies on the quad: corner 1 takes the sprite's
    // top-left. Reordering these lines would turn or mirror pictures.
    DrawQuad q;
    q.corners[0] = {x, y + h};      // bottom-left
    q.corners[1] = {x, y};          // top-left
    q.corners[2] = {x + w, y};      // top-right
    q.corners[3] = {x + w, y + h};  // bottom-right
    q.color = c;
    return q;
}

int Byte(float v) {
    // Rounds to the nearest byte, so 0.5 becomes 127.5 + 0.5 = 128. The cast cuts towards zero, so
    // this rounds properly only for values that are not negative.
    return static_cast<int>(v * 255.0f + 0.5f);
}

::testing::AssertionResult PixelIs(const Texture2D& t, int x, int y, Color want, int tolerance = 1) {
    // Colours are compared as bytes, and the default tolerance of 1 lets a blend round either way.
    // Exact checks pass 0.
    Color got = t.GetPixel(x, y);
    auto off = [&](float a, float b) { return std::abs(Byte(a) - Byte(b)) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
        return ::testing::AssertionFailure()
               << "pixel (" << x << "," << y << ") is " << Byte(got.r) << "," << Byte(got.g) << ","
               << Byte(got.b) << "," << Byte(got.a) << " not " << Byte(want.r) << "," << Byte(want.g) << ","
               << Byte(want.b) << "," << Byte(want.a);
    return ::testing::AssertionSuccess();
}

// Uses tolerance 0, so a pixel that differs by one step in any channel, alpha included, counts as
// touched.
int CountNot(const Texture2D& t, Color background) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (!PixelIs(t, x, y, background, 0)) ++n;
    return n;
}

// A 2x2 texture, rows from the top: red green / blue white.
std::shared_ptr<engine::Sprite> Quadrants() {
    auto tex = std::make_shared<Texture2D>(2, 2);
    tex->SetPixel(0, 0, kRed);
    tex->SetPixel(1, 0, kGreen);
    tex->SetPixel(0, 1, kBlue);
    tex->SetPixel(1, 1, Color::White());
    return engine::Sprite::FromTexture(tex);
}

class SoftwareRasterizerTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so a count against black starts from zero.
    void SetUp() override { raster.Fill(target, kBlack); }
    engine::SoftwareRasterizer raster;
    Texture2D target{64, 64};
};

TEST_F(SoftwareRasterizerTest, FlatQuadCoversExactlyItsPixels) {
    raster.DrawQuad(Rect(10, 10, 20, 20, kRed), target);
    EXPECT_TRUE(PixelIs(target, 10, 10, kRed));
    EXPECT_TRUE(PixelIs(target, 29, 29, kRed));
    EXPECT_TRUE(PixelIs(target, 30, 30, kBlack));
    EXPECT_TRUE(PixelIs(target, 9, 10, kBlack));
    EXPECT_TRUE(PixelIs(target, 10, 9, kBlack));
    // The quad covers 10 up to but not including 30 on both axes: 20 * 20 = 400 pixels.
    EXPECT_EQ(CountNot(target, kBlack), 400);
}

TEST_F(SoftwareRasterizerTest, AdjacentQuadsShareNoPixel) {
    // Half-covered pixel columns must go to exactly one of two touching quads.
    DrawQuad left = Rect(0, 0, 10.5f, 8, {1, 1, 1, 0.5f});
    // The shared edge at 10.5 runs through the pixel centres of column 10. Drawn by both quads,
    // that column would blend to 0.75 instead of 0.5; drawn by neither, it would stay black.
    DrawQuad right = Rect(10.5f, 0, 10, 8, {1, 1, 1, 0.5f});
    raster.DrawQuad(left, target);
    raster.DrawQuad(right, target);
    Color once = target.GetPixel(3, 3);
    // The right quad reaches 20.5, so columns 0 to 19 are all covered, whichever quad takes column
    // 10.
    for (int x = 0; x < 20; ++x) EXPECT_TRUE(PixelIs(target, x, 3, once)) << "column " << x;
}

TEST_F(SoftwareRasterizerTest, SpriteQuadSamplesTheTextureTheRightWayUp) {
    DrawQuad q = Rect(0, 0, 40, 40, Color::White());
    q.sprite = Quadrants();
    raster.DrawQuad(q, target);
    // Each texel fills a 20x20 block. The probes sit near the outer corners, well away from the
    // texel borders at 20.
    EXPECT_TRUE(PixelIs(target, 5, 5, kRed));
    EXPECT_TRUE(PixelIs(target, 35, 5, kGreen));
    EXPECT_TRUE(PixelIs(target, 5, 35, kBlue));
    EXPECT_TRUE(PixelIs(target, 35, 35, Color::White()));
    EXPECT_TRUE(PixelIs(target, 45, 5, kBlack));
}

TEST_F(SoftwareRasterizerTest, UvRectSelectsPartOfTheSpriteAndColourTints) {
    DrawQuad q = Rect(0, 0, 20, 20, {0, 1, 0, 1});
    q.sprite = Quadrants();
    // The rect is x, y, width, height with y counted up from the sprite's bottom. The white texel
    // times the green tint gives plain green, so a wrong texel would show as another colour.
    q.uv = {0.5f, 0, 0.5f, 0.5f};  // the bottom-right quarter: white
    raster.DrawQuad(q, target);
    EXPECT_TRUE(PixelIs(target, 0, 0, kGreen));
    EXPECT_TRUE(PixelIs(target, 19, 19, kGreen));
}

TEST_F(SoftwareRasterizerTest, MirroredQuadFlipsTheSprite) {
    DrawQuad q = Rect(0, 0, 40, 40, Color::White());
    std::swap(q.corners[0], q.corners[3]);  // left and right exchanged, as a scale of -1 on x does
    std::swap(q.corners[1], q.corners[2]);
    q.sprite = Quadrants();
    // Exchanging left and right also reverses the winding of the corners, so the quad must not be
    // dropped for facing away.
    raster.DrawQuad(q, target);
    EXPECT_TRUE(PixelIs(target, 5, 5, kGreen));
    EXPECT_TRUE(PixelIs(target, 35, 5, kRed));
}

TEST_F(SoftwareRasterizerTest, SpriteWithoutTextureIsAFlatTintedRectangle) {
    DrawQuad q = Rect(0, 0, 8, 8, kBlue);
    // The sprite is there but holds no texture, so the quad must be filled with its own colour
    // instead of being skipped.
    q.sprite = engine::Sprite::FromTexture(nullptr);
    raster.DrawQuad(q, target);
    EXPECT_TRUE(PixelIs(target, 4, 4, kBlue));
}

TEST_F(SoftwareRasterizerTest, TransparentTexelsLeaveTheBackground) {
    // The texel is white under its zero alpha, so drawing it without regard to alpha would show on
    // the black target.
    auto tex = std::make_shared<Texture2D>(1, 1, Color{1, 1, 1, 0});
    DrawQuad q = Rect(0, 0, 8, 8, Color::White());
    q.sprite = engine::Sprite::FromTexture(tex);
    raster.DrawQuad(q, target);
    EXPECT_EQ(CountNot(target, kBlack), 0);
}

TEST_F(SoftwareRasterizerTest, AlphaBlendsOverWhatIsBelow) {
    struct Case {
        Color top;
        Color want;
    };
    // Over opaque black a channel becomes top * alpha, so red at 0.25 gives 0.25. The alpha stays
    // at 0.25 + 1 * (1 - 0.25) = 1.
    const Case cases[] = {
        {{1, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 1}},
        {{1, 0, 0, 0.25f}, {0.25f, 0, 0, 1}},
        {{0, 0, 1, 1}, {0, 0, 1, 1}},
        {{1, 1, 1, 0}, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        // Without a refill each case would blend over the one before.
        raster.Fill(target, kBlack);
        raster.DrawQuad(Rect(0, 0, 4, 4, c.top), target);
        EXPECT_TRUE(PixelIs(target, 1, 1, c.want, 2)) << "alpha " << c.top.a;
    }
}

TEST_F(SoftwareRasterizerTest, BlendOntoTransparentKeepsTheColour) {
    raster.Fill(target, Color::Clear());
    raster.DrawQuad(Rect(0, 0, 4, 4, {1, 0, 0, 0.5f}), target);
    // The new alpha is 0.5, and the colour is divided by it: 1 * 0.5 / 0.5 = 1. Without that
    // division the red would darken to 0.5, mixed with a background that is not visible.
    EXPECT_TRUE(PixelIs(target, 1, 1, {1, 0, 0, 0.5f}));
}

TEST_F(SoftwareRasterizerTest, ClipRectLimitsTheQuad) {
    DrawQuad q = Rect(0, 0, 64, 64, kRed);
    q.clip.enabled = true;
    q.clip.rect = {16, 16, 16, 8};
    raster.DrawQuad(q, target);
    // The clip covers x 16 to 32 and y 16 to 24 with the far edges left out, so (31, 23) is the
    // last pixel drawn.
    EXPECT_EQ(CountNot(target, kBlack), 16 * 8);
    EXPECT_TRUE(PixelIs(target, 16, 16, kRed));
    EXPECT_TRUE(PixelIs(target, 31, 23, kRed));
    EXPECT_TRUE(PixelIs(target, 32, 23, kBlack));
    EXPECT_TRUE(PixelIs(target, 31, 24, kBlack));
}

TEST_F(SoftwareRasterizerTest, RotatedQuadCoversItsDiamondOnce) {
    // A 20x20 square turned 45 degrees about (32, 32): a diamond with half-diagonal 14.14.
    float h = 14.142136f;
    DrawQuad q;
    q.corners[0] = {32 - h, 32};
    q.corners[1] = {32, 32 - h};
    q.corners[2] = {32 + h, 32};
    q.corners[3] = {32, 32 + h};
    q.color = {1, 1, 1, 0.5f};
    raster.DrawQuad(q, target);
    EXPECT_TRUE(PixelIs(target, 32, 32, {0.5f, 0.5f, 0.5f, 1}, 2));
    EXPECT_TRUE(PixelIs(target, 20, 20, kBlack));  // corner of the bounding box
    int covered = CountNot(target, kBlack);
    // The diamond's area is 2 * h * h = 400. The slack of 30 allows for pixel centres that fall on
    // either side of the slanted edges.
    EXPECT_NEAR(covered, 400, 30);
    // The diagonal seam between the two halves must not be drawn twice.
    Color once = target.GetPixel(32, 32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A pixel blended twice would come out brighter. The check above holds the middle
            // pixel to a single blend, so the touched pixels must equal it exactly.
            if (!PixelIs(target, x, y, kBlack, 0)) {
                ASSERT_TRUE(PixelIs(target, x, y, once, 0));
            }
        }
    }
}

TEST_F(SoftwareRasterizerTest, RotatedSpriteQuadMapsCornersToTexture) {
    // Turned a quarter: the sprite's top-left (red) shows at the screen's top-right.
    DrawQuad q;
    q.corners[0] = {0, 0};   // sprite bottom-left at screen top-left
    q.corners[1] = {40, 0};  // sprite top-left at screen top-right
    // In the same order, the sprite's top-right (green) goes to the screen's bottom-right and its
    // bottom-right (white) to the bottom-left.
    q.corners[2] = {40, 40};
    q.corners[3] = {0, 40};
    q.sprite = Quadrants();
    raster.DrawQuad(q, target);
    EXPECT_TRUE(PixelIs(target, 35, 5, kRed));
    EXPECT_TRUE(PixelIs(target, 5, 5, kBlue));
    EXPECT_TRUE(PixelIs(target, 35, 35, kGreen));
    EXPECT_TRUE(PixelIs(target, 5, 35, Color::White()));
}

TEST_F(SoftwareRasterizerTest, BrokenGeometryDrawsNothing) {
    DrawQuad nan = Rect(0, 0, 10, 10, kRed);
    // Comparisons with NaN are false, so bounds worked out from this corner mean nothing and the
    // whole quad must be dropped.
    nan.corners[2].x = std::nanf("");
    raster.DrawQuad(nan, target);
    // These coordinates do not fit an int, and converting such a float is undefined in C++, so
    // they must be cut to the target first.
    raster.DrawQuad(Rect(1e30f, -1e30f, 1e30f, 1e30f, kRed), target);
    // Zero width means zero area, which must not be divided by.
    raster.DrawQuad(Rect(5, 5, 0, 10, kRed), target);
    EXPECT_EQ(CountNot(target, kBlack), 0);
}

TEST_F(SoftwareRasterizerTest, OffscreenPartsAreCut) {
    raster.DrawQuad(Rect(-10, -10, 20, 20, kRed), target);
    // Of the span -10 to 10 only 0 to 10 is on the target, on both axes: 10 * 10 pixels.
    EXPECT_EQ(CountNot(target, kBlack), 100);
}

TEST_F(SoftwareRasterizerTest, GrayMaterialDrawsLuminance) {
    DrawQuad q = Rect(0, 0, 4, 4, kRed);
    q.material = std::make_shared<engine::Material>("Gray");
    raster.DrawQuad(q, target);
    Color c = target.GetPixel(1, 1);
    // Red weighs 0.299 in the luminance. The tolerance leaves room for rounding to a byte, a step
    // of about 0.004.
    EXPECT_NEAR(c.r, 0.299f, 0.01f);
    EXPECT_FLOAT_EQ(c.r, c.g);
    EXPECT_FLOAT_EQ(c.g, c.b);
}

TEST_F(SoftwareRasterizerTest, LineDrawsItsWidthWithAGradient) {
    engine::DrawLine line;
    line.points = {{4, 20}, {60, 20}};
    // Width 4 around y 20 covers y 18 to 22, so row 18 is drawn while rows 14 and 30 stay black.
    line.width = 4;
    line.startColor = kRed;
    line.endColor = kBlue;
    raster.DrawLine(line, target);
    // The centre of pixel 6 is (6.5 - 4) / 56 = 0.045 along the line, so red is still about 0.955
    // and blue about 0.045.
    Color nearStart = target.GetPixel(6, 20), nearEnd = target.GetPixel(58, 20);
    EXPECT_GT(nearStart.r, 0.9f);
    EXPECT_LT(nearStart.b, 0.1f);
    EXPECT_GT(nearEnd.b, 0.9f);
    EXPECT_TRUE(PixelIs(target, 30, 30, kBlack));
    EXPECT_TRUE(PixelIs(target, 30, 14, kBlack));
    EXPECT_FALSE(PixelIs(target, 30, 18, kBlack));
}

TEST_F(SoftwareRasterizerTest, LinesWithTooFewPointsDrawNothing) {
    engine::DrawLine line;
    raster.DrawLine(line, target);
    line.points = {{4, 4}};
    raster.DrawLine(line, target);
    // Two equal points make a segment with no length and so no direction to widen it across.
    line.points = {{4, 4}, {4, 4}};
    raster.DrawLine(line, target);
    EXPECT_EQ(CountNot(target, kBlack), 0);
}

TEST_F(SoftwareRasterizerTest, RasterizeDrawsCommandsInOrderOverTheBackground) {
    engine::DrawList list;
    list.AddQuad(Rect(0, 0, 10, 10, kRed));
    list.AddQuad(Rect(5, 5, 10, 10, kGreen));
    // Rasterize lays down the background itself, so the black from SetUp must be gone at (40, 40).
    raster.Rasterize(list, target, kBlue);
    EXPECT_TRUE(PixelIs(target, 2, 2, kRed));
    // (7, 7) lies in both quads, and the later command wins.
    EXPECT_TRUE(PixelIs(target, 7, 7, kGreen));
    EXPECT_TRUE(PixelIs(target, 40, 40, kBlue));
}

TEST_F(SoftwareRasterizerTest, AScaledFrameDrawsTheListAtItsSize) {
    // The window's frame at half the logical size: geometry and clips shrink with it.
    Texture2D half(32, 32);
    engine::DrawList list;
    DrawQuad q = Rect(10, 10, 40, 40, kRed);
    q.clip.enabled = true;
    q.clip.rect = {0, 0, 30, 64};
    list.AddQuad(q);
    // Halved, the quad covers 5 to 25 on both axes and the clip ends at x 15, which leaves 10
    // columns by 20 rows.
    raster.Rasterize(list, half, kBlack, 0.5f);
    EXPECT_TRUE(PixelIs(half, 5, 5, kRed));
    EXPECT_TRUE(PixelIs(half, 14, 24, kRed));
    EXPECT_TRUE(PixelIs(half, 15, 10, kBlack)) << "the clip is scaled too";
    EXPECT_TRUE(PixelIs(half, 4, 4, kBlack));
    EXPECT_TRUE(PixelIs(half, 10, 25, kBlack));
    EXPECT_EQ(CountNot(half, kBlack), 10 * 20);
}

TEST(SoftwareRasterizerCoverTest, AFrameUnderAnOpaqueCoverIsTheFrameDrawnCommandByCommand) {
    // Big enough to be drawn in bands; what lies beneath a cover is skipped, and must not show either way.
    constexpr int kSize = 1024;
    const Color amber{1, 0.75f, 0, 1};
    auto gray = std::make_shared<engine::Material>("Gray");
    struct Case {
        const char* name;
        DrawQuad cover;
    };
    // Some covers hide all that lies under them in a band, others nearly do. One missing column,
    // an alpha of 0.99 or a small clip lets the red and green beneath show, so those must still be
    // drawn.
    std::vector<Case> cases = {
        {"the whole frame", Rect(0, 0, kSize, kSize, amber)},
        {"past every edge", Rect(-50, -50, kSize + 100, kSize + 100, amber)},
        {"the upper half, so some bands only", Rect(0, 0, kSize, kSize / 2, amber)},
        {"one pixel short on the left", Rect(1, 0, kSize - 1, kSize, amber)},
        {"all but opaque", Rect(0, 0, kSize, kSize, {1, 0.75f, 0, 0.99f})},
        {"a picture", Rect(0, 0, kSize, kSize, Color::White())},
        {"grayed", Rect(0, 0, kSize, kSize, amber)},
        {"clipped to a corner", Rect(0, 0, kSize, kSize, amber)},
    };
    // The indices follow the order of the table above, so a case inserted before these entries
    // shifts them.
    cases[5].cover.sprite = Quadrants();
    cases[6].cover.material = gray;
    cases[7].cover.clip.enabled = true;
    cases[7].cover.clip.rect = {0, 0, 300, 300};
    engine::SoftwareRasterizer raster;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DrawList list;
        list.AddQuad(Rect(0, 0, kSize, kSize, kRed));
        DrawQuad turned = Rect(100, 100, 400, 300, kGreen);
        // Moving only the top-left corner slants the left edge, so the quad is no longer an
        // upright rectangle.
        turned.corners[1].x += 60;
        list.AddQuad(turned);
        list.AddQuad(c.cover);
        // Translucent and drawn last, so a wrong colour beneath it shows through.
        list.AddQuad(Rect(200, 700, 300, 200, {0, 0, 1, 0.5f}));
        Texture2D frame(kSize, kSize), reference(kSize, kSize);
        raster.Rasterize(list, frame, kBlack);
        raster.Fill(reference, kBlack);
        // Drawing one command at a time leaves no way to know of a later cover, so the reference
        // has everything beneath it drawn too.
        for (const auto& cmd : list.commands()) raster.DrawQuad(cmd.quad, reference);
        ASSERT_EQ(frame.pixels(), reference.pixels());
    }
}

TEST(SoftwareRasterizerBandsTest, AFrameDrawnInBandsOnThreadsEqualsOneDrawnWhole) {
    // Large enough (a million pixels) to be cut into bands: translucent, rotated, textured, grayed, text and
    // line draws crossing the bands' edges.
    auto font = engine::TtfFont::Default();
    ASSERT_TRUE(font) << "no font: install fonts-wqy-microhei";
    engine::SoftwareRasterizer raster(font);
    engine::DrawList list;
    for (int i = 0; i < 12; ++i) {
        float x = 20.0f + i * 37, y = 10.0f + i * 41;
        DrawQuad q = Rect(x, y, 260, 90, {i * 0.08f, 1 - i * 0.08f, 0.5f, 0.3f + i * 0.05f});
        // Sprites fall on i = 0, 3, 6, 9 and gray on 1, 5, 9, so the quad at 9 has both.
        if (i % 3 == 0) q.sprite = Quadrants();
        if (i % 4 == 1) q.material = std::make_shared<engine::Material>("Gray");
        list.AddQuad(q);
    }
    DrawQuad turned;
    turned.corners[0] = {100, 300};
    turned.corners[1] = {300, 100};
    turned.corners[2] = {500, 300};
    turned.corners[3] = {300, 500};
    turned.sprite = Quadrants();
    turned.color = {1, 1, 1, 0.7f};
    list.AddQuad(turned);
    engine::DrawTextRun run;
    run.text = "修仙之路 Halvoran";
    run.position = {30, 200};
    run.fontSize = 48;
    run.color = {1, 0.9f, 0.2f, 0.8f};
    list.AddText(run);
    engine::DrawLine line;
    line.points = {{0, 0}, {511, 511}, {0, 511}};
    line.width = 5;
    line.startColor = kRed;
    line.endColor = {0, 0, 1, 0.5f};
    list.AddLine(line);

    Texture2D banded(1100, 1000), whole(1100, 1000);
    raster.Rasterize(list, banded, kBlue);
    raster.Fill(whole, kBlue);
    // The same commands go one by one to the draw call of their kind, straight onto the whole
    // picture. A new kind of command needs its own line here, or the pictures will differ.
    for (const auto& cmd : list.commands()) {
        if (cmd.kind == engine::DrawCommand::Kind::Quad) raster.DrawQuad(cmd.quad, whole);
        if (cmd.kind == engine::DrawCommand::Kind::Text) raster.DrawText(cmd.text, whole);
        if (cmd.kind == engine::DrawCommand::Kind::Line) raster.DrawLine(cmd.line, whole);
    }
    EXPECT_TRUE(banded.pixels() == whole.pixels());
    int drawn = 0;
    // A pixel is four bytes, so i + 2 is its blue one, which is 255 in the background. The count
    // shows that the pictures are not equal merely because both are empty.
    for (size_t i = 0; i < banded.pixels().size(); i += 4) drawn += banded.pixels()[i + 2] != 255;
    EXPECT_GT(drawn, 50000);
}

// PNG bytes of a w x h picture whose every texel differs.
std::vector<uint8_t> Png(int w, int h, int seed) {
    // Blue is seed / 10, which stays in range for seeds 0 to 10. Alpha alternates between 0.5 and
    // 1 like a chessboard, so blending is exercised as well.
    Texture2D picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.SetPixel(x, y, {x / float(w), y / float(h), seed / 10.0f, 0.5f + (x + y) % 2 * 0.5f});
    testing_support::TempDir dir;
    EXPECT_TRUE(picture.SavePng(dir.File("p.png")));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(engine::File::ReadAll(dir.File("p.png"), bytes));
    return bytes;
}

TEST(SoftwareRasterizerPicturesTest, AFrameDecodesThePicturesItDrawsAndNoOther) {
    engine::SoftwareRasterizer raster;
    // Both lists hold the same quads. The sprites in waiting are decoded on first use and those in
    // decoded up front, so the two frames can be compared.
    engine::DrawList waiting, decoded;
    std::vector<std::shared_ptr<engine::Sprite>> drawn;
    for (int i = 0; i < 6; ++i) {
        std::vector<uint8_t> png = Png(20 + i, 30, i);
        drawn.push_back(engine::Sprite::FromTexture(Texture2D::FromPngBytesOnUse(png, "pic")));
        auto now = engine::Sprite::FromTexture(Texture2D::FromPngBytes(png, "pic"));
        // Each twice, the second time half covering the first.
        for (float y : {5.0f, 20.0f}) {
            DrawQuad q = Rect(10.0f + i * 60, y, 45, 60, {1, 1, 1, 0.8f});
            q.sprite = drawn.back();
            waiting.AddQuad(q);
            q.sprite = now;
            decoded.AddQuad(q);
        }
    }
    // In neither list, so drawing a frame gives no reason to decode it.
    auto unseen = engine::Sprite::FromTexture(Texture2D::FromPngBytesOnUse(Png(8, 8, 9), "unseen"));
    std::vector<uint8_t> cut = Png(16, 16, 7);
    // A PNG ends with a 12 byte IEND chunk, so this removes that and the tail of the chunk before
    // it. The start of the file stays intact.
    cut.resize(cut.size() - 20);
    auto broken = engine::Sprite::FromTexture(Texture2D::FromPngBytesOnUse(cut, "broken"));
    DrawQuad q = Rect(0, 0, 16, 16, Color::White());
    q.sprite = broken;
    // Added to waiting only: if the two frames still match, the broken picture has drawn nothing.
    waiting.AddQuad(q);

    engine::LogCapture log;
    Texture2D lazy(400, 100), now(400, 100);
    raster.Rasterize(waiting, lazy, kBlack);
    raster.Rasterize(decoded, now, kBlack);
    for (auto& s : drawn) EXPECT_TRUE(s->texture()->IsDecoded());
    EXPECT_FALSE(unseen->texture()->IsDecoded());
    // A picture that does not decode draws nothing and is logged once, on the drawing thread.
    EXPECT_TRUE(lazy.pixels() == now.pixels());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Texture broken: cannot be decoded: "), 1);
    // Drawing the list again must not log again, so the failure has to be remembered.
    raster.Rasterize(waiting, lazy, kBlack);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Texture broken: cannot be decoded: "), 1);
}

class TextRasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = engine::TtfFont::Default();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the font
        // without checking it.
        ASSERT_TRUE(font) << "no font: install fonts-wqy-microhei";
        raster.SetFont(font);
        raster.Fill(target, kBlack);
    }
    engine::DrawTextRun Run(std::string text) {
        engine::DrawTextRun r;
        r.text = std::move(text);
        r.position = {8, 8};
        r.fontSize = 40;
        r.color = Color::White();
        return r;
    }
    std::shared_ptr<engine::TtfFont> font;
    engine::SoftwareRasterizer raster;
    Texture2D target{256, 64};
};

TEST_F(TextRasterTest, LatinAndChineseRunsDrawGlyphs) {
    for (const char* text : {"Hello", "修仙"}) {
        raster.Fill(target, kBlack);
        raster.DrawText(Run(text), target);
        EXPECT_GT(CountNot(target, kBlack), 150) << text;
    }
}

TEST_F(TextRasterTest, ChineseGlyphsAreRealGlyphsNotPlaceholders) {
    // Two different characters, and neither looks like the box of a code point the font lacks.
    auto drawn = [&](const char* text) {
        // Same size and same position for each text, so the returned pixels can differ only
        // through the glyphs.
        Texture2D t(64, 64);
        raster.Fill(t, kBlack);
        auto r = Run(text);
        r.position = {0, 0};
        raster.DrawText(r, t);
        return t.pixels();
    };
    auto xiu = drawn("修"), xian = drawn("仙"), missing = drawn("\xf3\xbf\xbf\xbd");  // U+FFFFD, unassigned
    EXPECT_NE(xiu, xian);
    EXPECT_NE(xiu, missing);
    EXPECT_NE(xian, missing);
}

TEST_F(TextRasterTest, TextTakesItsColourAndStaysInItsClip) {
    auto r = Run("Hello");
    r.color = kRed;
    r.clip.enabled = true;
    // The run starts at x 8 and the clip ends at 30, so only the first 22 columns of the text may
    // show.
    r.clip.rect = {0, 0, 30, 64};
    raster.DrawText(r, target);
    int inside = 0;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            Color c = target.GetPixel(x, y);
            // The background has no red, so even the faintest edge of a glyph is checked against
            // the clip.
            if (c.r == 0) continue;
            ASSERT_LT(x, 30) << "text drawn outside its clip";
            // Zero green shows that the glyphs took the run's red and were not drawn white.
            EXPECT_EQ(c.g, 0);
            ++inside;
        }
    EXPECT_GT(inside, 20);
}

TEST_F(TextRasterTest, EmptyOrInvisibleRunsDrawNothing) {
    raster.DrawText(Run(""), target);
    auto clear = Run("Hello");
    clear.color.a = 0;
    raster.DrawText(clear, target);
    // Built without a font, so there are no glyphs to draw, and the call must return with the
    // target untouched.
    engine::SoftwareRasterizer noFont;
    noFont.DrawText(Run("Hello"), target);
    EXPECT_EQ(CountNot(target, kBlack), 0);
}

}  // namespace
