/*
 * Checks collider geometry in world space through three tables: whether two shapes overlap,
 * whether a point hits a shape, and which point of a shape is nearest to a given one. A row
 * describes its shapes as plain ShapeSpec values, put together by small helpers that can be
 * nested. Only when a test runs does Build turn a spec into game objects and a collider, inside
 * the world that the WorldTest fixture provides. Touching counts as overlapping throughout, and so
 * does a point on an edge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;

// A recipe for one collider, free of engine objects so that it can sit in the static parameter
// tables. The defaults give an unrotated unit box at the origin under a neutral parent. Only
// polygons read points, and they ignore size.
struct ShapeSpec {
    enum Kind { Box, Circle, Poly } kind = Box;
    Vector2 size{1, 1};  // box size, or radius in x
    Vector2 position{};
    float rotation = 0;
    Vector2 scale{1, 1};
    std::vector<Vector2> points;
    Vector2 offset{};
    // The collider sits under a parent with these values.
    Vector2 parentScale{1, 1};
    float parentRotation = 0;
};

// The position is the box's centre, so a unit box at the origin spans -0.5 to 0.5 on both axes.
ShapeSpec Box(Vector2 pos, Vector2 size = {1, 1}) {
    ShapeSpec s;
    s.size = size;
    s.position = pos;
    return s;
}
ShapeSpec CircleAt(Vector2 pos, float r) {
    ShapeSpec s;
    s.kind = ShapeSpec::Circle;
    s.size = {r, r};
    s.position = pos;
    return s;
}
// An L with its inner corner at (1, 1) and an empty notch up to (2, 2). The shape is concave, so
// the notch rows fail for code that treats it as its convex hull, whose edge runs from (2, 1) to
// (1, 2).
const std::vector<Vector2> kL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
ShapeSpec LShape() {
    ShapeSpec s;
    s.kind = ShapeSpec::Poly;
    s.points = kL;
    return s;
}

// Creates a parent and a child and puts the collider on the child. The parent stays at the origin,
// so its scale and rotation also move the child: a local position of (2, 0) under a parent turned
// by 90 degrees lands at (0, 2).
Collider2D* Build(const ShapeSpec& s, const std::string& name) {
    auto* parent = GameObject::Create(name + "Parent");
    parent->transform()->SetLocalScale({s.parentScale.x, s.parentScale.y, 1});
    parent->transform()->SetLocalEulerZ(s.parentRotation);
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({s.position.x, s.position.y, 0});
    go->transform()->SetLocalEulerZ(s.rotation);
    go->transform()->SetLocalScale({s.scale.x, s.scale.y, 1});
    Collider2D* c = nullptr;
    // Every kind must set c, because the offset below is applied through it.
    switch (s.kind) {
        case ShapeSpec::Box: {
            auto* b = go->AddComponent<engine::BoxCollider2D>();
            b->SetSize(s.size);
            c = b;
            break;
        }
        case ShapeSpec::Circle: {
            auto* b = go->AddComponent<engine::CircleCollider2D>();
            // Only x counts as the radius.
            b->SetRadius(s.size.x);
            c = b;
            break;
        }
        case ShapeSpec::Poly: {
            auto* b = go->AddComponent<engine::PolygonCollider2D>();
            b->SetPoints(s.points);
            c = b;
            break;
        }
    }
    c->SetOffset(s.offset);
    return c;
}

struct OverlapCase {
    const char* name;
    ShapeSpec a, b;
    bool overlap;
};

// This helper and the three below take the spec by value and return a changed copy, so they can be
// nested. They overwrite their fields and do not accumulate: rotating twice keeps only the outer
// angle.
ShapeSpec Rotated(ShapeSpec s, float deg) {
    s.rotation = deg;
    return s;
}
ShapeSpec Scaled(ShapeSpec s, Vector2 scale) {
    s.scale = scale;
    return s;
}
ShapeSpec UnderParent(ShapeSpec s, Vector2 scale, float rotation) {
    s.parentScale = scale;
    s.parentRotation = rotation;
    return s;
}
ShapeSpec WithOffset(ShapeSpec s, Vector2 o) {
    s.offset = o;
    return s;
}

// Joins the world set-up with the table parameter, so each row runs as a test of its own.
class OverlapTest : public testing_support::WorldTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, ShapesInWorldSpaceOverlapAsExpected) {
    const auto& c = GetParam();
    auto* a = Build(c.a, "A");
    auto* b = Build(c.b, "B");
    EXPECT_EQ(a->WorldShape().Overlaps(b->WorldShape()), c.overlap) << c.name;
    // Asks again with the roles swapped, since the answer must not depend on which shape comes
    // first, also for mixed pairs such as a box and a circle.
    EXPECT_EQ(b->WorldShape().Overlaps(a->WorldShape()), c.overlap) << c.name << " (swapped)";
}

// A unit box turned by 45 degrees reaches 0.707 along the axes, so it meets a box whose side is at
// 0.6. The small box at (0.5, 0.5) lies within those bounds but misses, as its nearest corner
// (0.4, 0.4) has x + y = 0.8, beyond 0.707. A circle scaled by (2, 1) grows from 0.5 to 1 in all
// directions and so meets one that starts at y = 0.95. The circle at (1.6, 1.6) is 0.6 from the
// notch's edges: radius 0.3 misses and 0.7 reaches.
INSTANTIATE_TEST_SUITE_P(
    Table, OverlapTest,
    ::testing::Values(
        OverlapCase{"boxes apart", Box({0, 0}), Box({1.2f, 0}), false},
        OverlapCase{"boxes overlap", Box({0, 0}), Box({0.9f, 0.3f}), true},
        OverlapCase{"boxes touching", Box({0, 0}), Box({1, 0}), true},
        OverlapCase{"rotated box reaches further", Rotated(Box({0, 0}), 45), Box({1.1f, 0}), true},
        OverlapCase{"rotated box misses inside its bounds", Rotated(Box({0, 0}), 45),
                    Box({0.5f, 0.5f}, {0.2f, 0.2f}), false},
        OverlapCase{"scaled box", Scaled(Box({0, 0}), {3, 1}), Box({1.8f, 0}), true},
        OverlapCase{"box under a scaled parent", UnderParent(Box({0, 0}), {3, 1}, 0), Box({1.8f, 0}), true},
        OverlapCase{"box under a rotated parent", UnderParent(Box({2, 0}, {2, 0.2f}), {1, 1}, 90),
                    Box({0, 2}), true},
        OverlapCase{"box under a rotated parent misses", UnderParent(Box({2, 0}, {2, 0.2f}), {1, 1}, 90),
                    Box({2, 0}), false},
        OverlapCase{"box offset", WithOffset(Box({0, 0}), {2, 0}), Box({2.8f, 0}), true},
        OverlapCase{"box inside box", Box({0, 0}, {10, 10}), Box({1, 1}), true},
        OverlapCase{"circles overlap", CircleAt({0, 0}, 0.5f), CircleAt({0.99f, 0}, 0.5f), true},
        OverlapCase{"circles apart", CircleAt({0, 0}, 0.5f), CircleAt({1.01f, 0}, 0.5f), false},
        OverlapCase{"circle takes the larger scale", Scaled(CircleAt({0, 0}, 0.5f), {2, 1}),
                    CircleAt({0, 1.05f}, 0.1f), true},
        OverlapCase{"circle near a box corner", Box({0, 0}), CircleAt({0.9f, 0.9f}, 0.5f), false},
        OverlapCase{"circle against a box side", Box({0, 0}), CircleAt({0.95f, 0}, 0.5f), true},
        OverlapCase{"circle against a rotated box corner", Rotated(Box({0, 0}), 45),
                    CircleAt({1.1f, 0}, 0.4f), true},
        OverlapCase{"circle inside a box", Box({0, 0}, {10, 10}), CircleAt({1, 1}, 0.1f), true},
        OverlapCase{"box in the notch of an L", LShape(), Box({1.5f, 1.5f}, {0.2f, 0.2f}), false},
        OverlapCase{"box in the arm of an L", LShape(), Box({0.5f, 1.5f}, {0.2f, 0.2f}), true},
        OverlapCase{"rotated L notch", Rotated(LShape(), 90), Box({-1.5f, 1.5f}, {0.2f, 0.2f}), false},
        OverlapCase{"rotated L arm", Rotated(LShape(), 90), Box({-1.5f, 0.5f}, {0.2f, 0.2f}), true},
        OverlapCase{"scaled L arm", Scaled(LShape(), {2, 2}), Box({1.5f, 3.5f}, {0.2f, 0.2f}), true},
        OverlapCase{"circle in the notch of an L", LShape(), CircleAt({1.6f, 1.6f}, 0.3f), false},
        OverlapCase{"big circle reaches into the L", LShape(), CircleAt({1.6f, 1.6f}, 0.7f), true},
        OverlapCase{"L touching L at a corner", LShape(), Rotated(LShape(), 180), true},
        OverlapCase{"L apart from L", LShape(), WithOffset(LShape(), {1.1f, 1.1f}), false}));

struct PointCase {
    const char* name;
    ShapeSpec shape;
    Vector2 point;
    bool inside;
};

class OverlapPointTest : public testing_support::WorldTest,
                         public ::testing::WithParamInterface<PointCase> {};

TEST_P(OverlapPointTest, PointsInsideTheWorldShapeHit) {
    const auto& c = GetParam();
    auto* col = Build(c.shape, "Shape");
    EXPECT_EQ(col->OverlapPoint(c.point), c.inside) << c.name;
    // The world query must find this very collider, with no frame or physics step between creating
    // it and asking. For a point outside it must return something else.
    EXPECT_EQ(engine::Physics2D::OverlapPoint(c.point) == col, c.inside) << c.name;
}

// The turned box holds (0.7, 0), just short of its tip at 0.707, but not (0.45, 0.45), which an
// unturned one would contain. The circle scaled by (0.5, 3) takes the larger factor for its radius
// of 3, so (2.9, 0) is inside although x is scaled down. The point (0.8, 0.8) is within the unit
// circle's bounds but 1.13 from its centre.
INSTANTIATE_TEST_SUITE_P(
    Table, OverlapPointTest,
    ::testing::Values(PointCase{"box centre", Box({3, 3}), {3, 3}, true},
                      PointCase{"box edge", Box({0, 0}), {0.5f, 0}, true},
                      PointCase{"box outside", Box({0, 0}), {0.6f, 0}, false},
                      PointCase{"rotated box tip", Rotated(Box({0, 0}), 45), {0.7f, 0}, true},
                      PointCase{"rotated box corner", Rotated(Box({0, 0}), 45), {0.45f, 0.45f}, false},
                      PointCase{"L arm", LShape(), {0.5f, 1.5f}, true},
                      PointCase{"L notch", LShape(), {1.5f, 1.5f}, false},
                      PointCase{"circle scaled", Scaled(CircleAt({0, 0}, 1), {0.5f, 3}), {2.9f, 0}, true},
                      PointCase{"circle outside", CircleAt({0, 0}, 1), {0.8f, 0.8f}, false}));

struct ClosestCase {
    const char* name;
    ShapeSpec shape;
    Vector2 point;
    Vector2 closest;
};

class ClosestPointTest : public testing_support::WorldTest,
                         public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPointTest, APointInsideIsItselfAndOneOutsideFallsOnTheNearestEdge) {
    const auto& c = GetParam();
    Vector2 got = Build(c.shape, "Shape")->ClosestPoint(c.point);
    // The tolerance covers float rounding in the transforms and the shortened 1.41421 in the
    // table.
    EXPECT_NEAR(got.x, c.closest.x, 1e-4) << c.name;
    EXPECT_NEAR(got.y, c.closest.y, 1e-4) << c.name;
}

// The scaled circle has radius 3 and (6, 8) is 10 away, so the nearest point is 3/10 of the way:
// (1.8, 2.4). In the notch, (1.6, 1.2) is 0.2 from the edge y = 1 but 0.6 from x = 1, so it drops
// to (1.6, 1). The parent scale of 2 moves the box's centre to (4, 0) and widens it to 2, which
// puts its near side at x = 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ClosestPointTest,
    ::testing::Values(
        ClosestCase{"inside a box", Box({3, 3}, {2, 2}), {3.5f, 2.5f}, {3.5f, 2.5f}},
        ClosestCase{"beside a box", Box({0, 0}, {2, 2}), {5, 0.5f}, {1, 0.5f}},
        ClosestCase{"off a box corner", Box({0, 0}, {2, 2}), {3, -4}, {1, -1}},
        ClosestCase{"off a rotated box's tip", Rotated(Box({0, 0}, {2, 2}), 45), {3, 0}, {1.41421f, 0}},
        ClosestCase{"on a box edge", Box({0, 0}, {2, 2}), {1, 0.25f}, {1, 0.25f}},
        ClosestCase{"inside a circle", CircleAt({1, 1}, 2), {2, 2}, {2, 2}},
        ClosestCase{"outside a circle", CircleAt({1, 1}, 2), {1, -5}, {1, -1}},
        ClosestCase{"outside a scaled circle", Scaled(CircleAt({0, 0}, 1), {3, 1}), {6, 8}, {1.8f, 2.4f}},
        ClosestCase{"inside the L's arm", LShape(), {0.5f, 1.5f}, {0.5f, 1.5f}},
        ClosestCase{"in the L's notch", LShape(), {1.6f, 1.2f}, {1.6f, 1}},
        ClosestCase{"box under a scaled parent", UnderParent(Box({2, 0}), {2, 2}, 0), {0, 0}, {3, 0}}));

}  // namespace
