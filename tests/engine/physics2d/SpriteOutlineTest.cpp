/*
 * Draws small textures from pixel rules and checks the outlines traced from their opaque pixels.
 * The tests start with raw pixel paths, go on to simplified ones and to paths in a sprite's local
 * units, and end with a polygon collider that takes its paths from a sprite. Signed area is the
 * main measure, because it does not depend on where a path starts or how many points it has. Most
 * shapes have an area that can be counted or calculated by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/SpriteOutline.h"
#include "engine/world2d/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Sprite;
using engine::SpriteOutline;
using engine::Texture2D;
using engine::Vector2;

constexpr double kPi = 3.14159265358979323846;

// A texture with the pixels `inside` picks opaque; (x, y) counts from the bottom-left.
std::shared_ptr<Texture2D> Draw(int w, int h, const std::function<bool(int, int)>& inside) {
    auto tex = std::make_shared<Texture2D>(w, h);
    // The rule counts rows from the bottom and SetPixel from the top, so y is mirrored: in a
    // texture 8 pixels high, row 0 is written to row 7. Pixels the rule rejects are not written
    // and have to start out transparent.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x, y)) tex->SetPixel(x, h - 1 - y, engine::Color::White());
    return tex;
}

bool InCircle(int x, int y, float cx, float cy, float r) {
    // Measures from the pixel's centre. With a circle centred at 16 and radius 12, pixel 4 lies
    // 11.5 away along x and is in, while pixel 3 lies 12.5 away and is out, so the shape spans
    // exactly 4 to 28.
    float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
    return dx * dx + dy * dy <= r * r;
}

std::shared_ptr<Sprite> CircleSprite(float ppu = 32) {
    auto tex = Draw(32, 32, [](int x, int y) { return InCircle(x, y, 16, 16, 12); });
    // The pivot is the middle of the image, which puts the circle's centre at the local origin.
    return Sprite::Create(tex, {0, 0, 32, 32}, {0.5f, 0.5f}, ppu);
}

int CountOpaque(const Texture2D& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel(x, y).a > 0.5f) ++n;
    return n;
}

TEST(SpriteOutlineTest, ACircleTracesToOneRingWithThePixelArea) {
    auto sprite = CircleSprite();
    auto paths = SpriteOutline::TracePixels(*sprite);
    ASSERT_EQ(paths.size(), 1u);
    // The raw outline follows pixel edges, so its area equals the number of opaque pixels exactly.
    // The positive result also fixes the direction in which the ring runs.
    EXPECT_FLOAT_EQ(SpriteOutline::SignedArea(paths[0]), static_cast<float>(CountOpaque(*sprite->texture())));
    // The true circle has an area of about 452, and the staircase edge may differ from it by 3
    // percent.
    EXPECT_NEAR(SpriteOutline::SignedArea(paths[0]), kPi * 144, kPi * 144 * 0.03);
}

TEST(SpriteOutlineTest, SimplifyingKeepsTheAreaWithFarFewerPoints) {
    auto sprite = CircleSprite();
    // The path is copied out, so it does not depend on the list returned by the call.
    auto raw = SpriteOutline::TracePixels(*sprite)[0];
    auto simple = SpriteOutline::Simplify(raw, 0.75f);
    // Both bounds matter: the pixel stairs must go, but enough corners must remain to look round.
    EXPECT_LT(simple.size(), raw.size() / 2);
    EXPECT_GE(simple.size(), 8u);
    EXPECT_NEAR(SpriteOutline::SignedArea(simple), kPi * 144, kPi * 144 * 0.05);
    // A large tolerance collapses it towards a few corners.
    EXPECT_LE(SpriteOutline::Simplify(raw, 20).size(), 4u);
}

TEST(SpriteOutlineTest, LocalUnitsFollowPixelsPerUnitAndPivot) {
    auto sprite = CircleSprite(32);
    auto paths = SpriteOutline::Trace(*sprite, 0.02f);
    ASSERT_EQ(paths.size(), 1u);
    // The start values lie beyond any coordinate here, so the first point replaces them.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (auto& p : paths[0]) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The leftmost edge is at pixel 4 and the pivot at 16, giving (4 - 16) / 32 = -0.375. The
    // other three sides follow by symmetry, and simplifying must not cut them back.
    EXPECT_NEAR(minX, -12 / 32.0f, 1e-5);
    EXPECT_NEAR(maxX, 12 / 32.0f, 1e-5);
    EXPECT_NEAR(minY, -12 / 32.0f, 1e-5);
    EXPECT_NEAR(maxY, 12 / 32.0f, 1e-5);
    double r = 12 / 32.0;
    EXPECT_NEAR(SpriteOutline::SignedArea(paths[0]), kPi * r * r, kPi * r * r * 0.05);
}

TEST(SpriteOutlineTest, AnImageRectangleStretchesTheOutline) {
    auto sprite = CircleSprite();
    auto paths = SpriteOutline::Trace(*sprite, 0.5f, engine::Rect{-100, -50, 200, 100});
    ASSERT_EQ(paths.size(), 1u);
    float maxX = -1e9f, maxY = -1e9f;
    for (auto& p : paths[0]) {
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // The 32 pixels are stretched over 200 by 100 units, so the 12 pixel radius becomes 12 * 6.25
    // = 75 across and 12 * 3.125 = 37.5 up.
    EXPECT_NEAR(maxX, 75.0f, 1e-3);
    EXPECT_NEAR(maxY, 37.5f, 1e-3);
}

TEST(SpriteOutlineTest, SeparateRegionsGiveSeparatePathsAndHolesAreFilled) {
    auto blobs = Draw(
        16, 8, [](int x, int y) { return y >= 2 && y < 6 && ((x >= 1 && x < 5) || (x >= 9 && x < 15)); });
    auto two = SpriteOutline::TracePixels(*Sprite::FromTexture(blobs));
    ASSERT_EQ(two.size(), 2u);
    // Adding the areas, 4 * 4 and 6 * 4, keeps the check independent of which region comes first.
    EXPECT_FLOAT_EQ(SpriteOutline::SignedArea(two[0]) + SpriteOutline::SignedArea(two[1]), 16 + 24);
    // Straight edges carry no points in between, so a rectangle has just its four corners.
    EXPECT_EQ(two[0].size(), 4u);

    auto ring = Draw(10, 10, [](int x, int y) {
        return x >= 1 && x < 9 && y >= 1 && y < 9 && !(x >= 3 && x < 7 && y >= 3 && y < 7);
    });
    auto outer = SpriteOutline::TracePixels(*Sprite::FromTexture(ring));
    ASSERT_EQ(outer.size(), 1u);
    // The whole 8 by 8 square counts. Leaving the 4 by 4 hole open would give 48.
    EXPECT_FLOAT_EQ(SpriteOutline::SignedArea(outer[0]), 64);

    // Pixels that only touch at a corner are separate regions.
    auto diagonal = Draw(4, 4, [](int x, int y) { return (x == 1 && y == 1) || (x == 2 && y == 2); });
    EXPECT_EQ(SpriteOutline::TracePixels(*Sprite::FromTexture(diagonal)).size(), 2u);

    auto empty = Draw(4, 4, [](int, int) { return false; });
    // No opaque pixel means an empty list, not a path without points.
    EXPECT_TRUE(SpriteOutline::TracePixels(*Sprite::FromTexture(empty)).empty());
}

TEST(SpriteOutlineTest, ASpriteCutFromASheetTracesOnlyItsRectangle) {
    // Two 8x8 cells side by side: the left one full, the right one with a 4x4 square at its centre.
    auto sheet = Draw(16, 8, [](int x, int y) { return x < 8 || (x >= 10 && x < 14 && y >= 2 && y < 6); });
    auto right = Sprite::Create(sheet, {8, 0, 8, 8}, {0, 0}, 1);
    auto paths = SpriteOutline::TracePixels(*right);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_FLOAT_EQ(SpriteOutline::SignedArea(paths[0]), 16);
    for (auto& p : paths[0]) {
        // Path coordinates count from the sprite's own rectangle: columns 10 to 14 of the sheet
        // become 2 to 6.
        EXPECT_TRUE(p.x >= 2 && p.x <= 6) << p.x;
        EXPECT_TRUE(p.y >= 2 && p.y <= 6) << p.y;
    }
}

TEST(SpriteOutlineTest, SimplifyDropsPointsWithinTheTolerance) {
    // A 4 by 4 square with six extra points along its sides, one of them 0.01 off the line.
    SpriteOutline::Path square{{0, 0}, {1, 0}, {2, 0.01f}, {3, 0}, {4, 0},
                               {4, 2}, {4, 4}, {2, 4},     {0, 4}, {0, 2}};
    auto s = SpriteOutline::Simplify(square, 0.1f);
    EXPECT_EQ(s.size(), 4u);
    EXPECT_FLOAT_EQ(SpriteOutline::SignedArea(s), 16);
    // A tolerance of zero turns simplifying off: even points exactly on a line stay.
    EXPECT_EQ(SpriteOutline::Simplify(square, 0).size(), square.size());
}

class PolygonFromSpriteTest : public testing_support::WorldTest {};

TEST_F(PolygonFromSpriteTest, APolygonColliderOnASpriteRendererTracesTheSprite) {
    auto* go = engine::GameObject::Create("Sun");
    // The sprite has to be in place before the collider is added, because the collider takes its
    // outline without a further call.
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(CircleSprite(32));
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    ASSERT_EQ(poly->pathCount(), 1);
    EXPECT_GE(poly->GetTotalPointCount(), 8);
    EXPECT_TRUE(poly->OverlapPoint({0, 0}));
    // The radius is 12 / 32 = 0.375, so this point is just inside.
    EXPECT_TRUE(poly->OverlapPoint({0.35f, 0}));
    EXPECT_FALSE(poly->OverlapPoint({0.45f, 0.45f}));  // the sprite's corner is transparent
}

TEST_F(PolygonFromSpriteTest, CreateFromSpriteReplacesThePaths) {
    auto* poly = engine::GameObject::Create("Cloud")->AddComponent<engine::PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    // The rectangle maps one pixel to one unit, so the circle has a radius of about 12, which the
    // points at -11 and -13 bracket. The triangle set before must be gone.
    poly->CreateFromSprite(*CircleSprite(), 0.2f, engine::Rect{-16, -16, 32, 32});
    ASSERT_EQ(poly->pathCount(), 1);
    EXPECT_TRUE(poly->OverlapPoint({0, 0}));
    EXPECT_TRUE(poly->OverlapPoint({-11, 0}));
    EXPECT_FALSE(poly->OverlapPoint({-13, 0}));
}

TEST_F(PolygonFromSpriteTest, PathIndicesOutOfRangeAreLogged) {
    engine::LogCapture log;
    auto* poly = engine::GameObject::Create("P")->AddComponent<engine::PolygonCollider2D>();
    // Setting a path beyond the count is refused and does not grow the list.
    poly->SetPath(2, {{0, 0}});
    poly->SetPathCount(-1);
    EXPECT_EQ(poly->pathCount(), 0);
    EXPECT_TRUE(poly->GetPath(5).empty());
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "PolygonCollider2D P: path 2 does not exist (0 paths)"))
        << log.Dump();
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "PolygonCollider2D P: path count -1 is out of range"));
}

}  // namespace
