/*
 * Checks how anchors, pivot, size and position settings turn into a rect and a place in the
 * parent, and that the reverse path from a moved transform back to the anchored position agrees.
 * The tests hang their objects under one 400 by 300 parent made afresh by the fixture. Results are
 * read straight after a setter, with no layout or frame step between, so the getters must be up to
 * date at once. Rects are measured from the object's own pivot, and local positions from the
 * parent's pivot.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

// Failures are reported at these lines, not at the caller's, so the label is what tells several
// calls in one test apart.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

// Carries no label of its own; in the table test the SCOPED_TRACE names the case that failed.
void ExpectRect(Rect a, Rect b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.width, b.width, 1e-3);
    EXPECT_NEAR(a.height, b.height, 1e-3);
}

// One row of inputs with the rect and position worked out by hand.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // Lower-left corner relative to the pivot, then the size. With pivot (0, 0.5) and size 210 by
    // 200 the corner is (0, -100).
    Rect rect;
    // Where the pivot lands in the parent's space, whose origin is the middle of the 400 by 300
    // rect.
    Vector2 localPosition;
};

class RectTransformTest : public ui_test::UiTest {
protected:
    // Overriding hides the base version, so it has to be called here, and before any object is
    // created.
    void SetUp() override {
        UiTest::SetUp();
        parent = CreateUIObject("Parent");
        Rt(parent)->SetSizeDelta({400, 300});  // rect (-200,-150) to (200,150)
    }
    GameObject* parent = nullptr;
};

// The parent is 400x300 with its pivot in the middle.
const LayoutCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -40},
     {-190, -130, 380, 260},
     {0, 0}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}, {0, 0, 50, 50}, {-195, -145}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 40}, {-60, -40, 60, 40}, {190, 140}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {-200, -80, 400, 80}, {0, 150}},
    {"middle band, left pivot",
     {0.25f, 0},
     {0.75f, 1},
     {0, 0.5f},
     {3, 0},
     {10, -100},
     {0, -100, 210, 200},
     {-97, 0}},
};

// The size is the anchored part of the parent plus sizeDelta. For the middle band, anchors 0.25 to
// 0.75 span 200 of the 400, and adding 10 gives 210; in height 300 - 100 gives 200. The left
// anchor is at -100 and the pivot sits on it, so an anchored x of 3 gives -97.
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPosition) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* rt = Rt(CreateUIObject(c.name, parent));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        ExpectRect(rt->rect(), c.rect);
        ExpectNear(rt->localPosition().xy(), c.localPosition, "localPosition");
        // The offsets are the distances of the lower-left and upper-right corners from their
        // anchors. The middle band gives (3, 50) and (13, -50).
        ExpectNear(rt->offsetMin(),
                   c.anchored - Vector2{c.sizeDelta.x * c.pivot.x, c.sizeDelta.y * c.pivot.y}, "offsetMin");
        ExpectNear(rt->offsetMax(),
                   c.anchored + Vector2{c.sizeDelta.x * (1 - c.pivot.x), c.sizeDelta.y * (1 - c.pivot.y)},
                   "offsetMax");
    }
}

// Margins of 10 and 30 leave 360 of the 400 in width, and 20 and 40 leave 240 of the 300 in
// height. Reading both offsets back at the end shows that setting the upper one did not disturb
// the lower.
TEST_F(RectTransformTest, OffsetsMoveTheEdges) {
    auto* rt = Rt(CreateUIObject("Fill", parent));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(rt->rect(), {-180, -120, 360, 240});
    ExpectNear(rt->localPosition().xy(), {-10, -10}, "centre shifts by half the difference");
    ExpectNear(rt->offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(rt->offsetMax(), {-30, -40}, "offsetMax");
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAndParentEdge) {
    auto* rt = Rt(CreateUIObject("Bar", parent));
    rt->SetAnchors({0, 0}, {1, 0.5f});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);
    EXPECT_FLOAT_EQ(rt->rect().height, 30);
    // The anchors already span the full 400, so a width of 100 needs a sizeDelta of 100 - 400 =
    // -300.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -300);

    auto* cell = Rt(CreateUIObject("Cell", parent));
    // Each call settles one axis only; the checks after both calls show that the second leaves the
    // first in place.
    cell->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    cell->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 80);
    Vector3 c[4];
    // Corner 0 is the bottom left and corner 2 the top right, both relative to the pivot. Adding
    // localPosition gives parent space only because the cell is neither scaled nor turned.
    cell->GetLocalCorners(c);
    // In the parent's space: 20 from the left edge, 10 below the top.
    EXPECT_NEAR(cell->localPosition().x + c[0].x, -180, 1e-3);
    EXPECT_NEAR(cell->localPosition().y + c[2].y, 140, 1e-3);
    EXPECT_FLOAT_EQ(cell->rect().width, 80);
    EXPECT_FLOAT_EQ(cell->rect().height, 50);
}

TEST_F(RectTransformTest, WorldCornersFollowScaleRotationAndPosition) {
    Rt(parent)->SetAnchoredPosition({100, 200});
    Rt(parent)->SetLocalScale({2, 2, 1});
    Rt(parent)->SetLocalEulerZ(90);
    auto* rt = Rt(CreateUIObject("Child", parent));
    rt->SetSizeDelta({100, 50});
    rt->SetAnchoredPosition({10, 20});
    Vector3 w[4];
    rt->GetWorldCorners(w);
    // bottom-left (-50,-25) -> (-40,-5) in the parent -> x2 -> rotated a quarter turn -> +(100,200)
    ExpectNear(w[0].xy(), {110, 120}, "bottom-left");
    // The same path for the other corner: (50,25) becomes (60,45) in the parent, (120,90) doubled,
    // (-90,120) turned, then (10,320).
    ExpectNear(w[2].xy(), {10, 320}, "top-right");
}

TEST_F(RectTransformTest, ParentResizeMovesChildrenAtOnce) {
    auto* rt = Rt(CreateUIObject("TopRight", parent));
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetSizeDelta({10, 10});
    EXPECT_FLOAT_EQ(rt->localPosition().x, 200);
    // The anchored corner moves from x = 200 to 300 when the width grows to 600. Nothing on the
    // child is touched in between, so a cached position would show here.
    Rt(parent)->SetSizeDelta({600, 300});
    // Read through the plain Transform interface, as tweens and physics do.
    Transform* t = rt;
    EXPECT_FLOAT_EQ(t->localPosition().x, 300);
    EXPECT_FLOAT_EQ(t->position().x, 300);
}

TEST_F(RectTransformTest, ReparentingLaysOutAgainstTheNewParent) {
    GameObject* other = CreateUIObject("Other");
    Rt(other)->SetSizeDelta({1000, 1000});
    auto* rt = Rt(CreateUIObject("Item", parent));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    EXPECT_FLOAT_EQ(rt->rect().width, 400);
    // A sizeDelta of 0 on full-stretch anchors means as wide as the parent, so the width goes from
    // 400 to 1000 while the stored values stay the same.
    rt->gameObject()->SetParent(other);
    EXPECT_FLOAT_EQ(rt->rect().width, 1000);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 0);
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyKeepsAnchoredPositionInStep) {
    auto* rt = Rt(CreateUIObject("Corner", parent));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetLocalPosition({-150, -100, 0});
    // The anchor is the parent's lower-left corner, (-200,-150), so local (-150,-100) lies (50,50)
    // away from it. The parent's centre is (200,150) away, wherever the parent stands in the
    // world.
    ExpectNear(rt->anchoredPosition(), {50, 50}, "from localPosition");
    Rt(parent)->SetAnchoredPosition({1000, 0});
    rt->SetPosition({1000, 0, 0});  // world: the parent's centre
    ExpectNear(rt->anchoredPosition(), {200, 150}, "from world position");
    rt->SetLocalScale({3, 3, 1});  // scale alone leaves it
    ExpectNear(rt->anchoredPosition(), {200, 150}, "after scale");
}

// The version must stay put on a plain move, so code that rebuilds on a changed version does no
// work when only the position differs. The new size has to differ from the one the object was
// created with.
TEST_F(RectTransformTest, RectVersionChangesOnlyWithTheRect) {
    auto* rt = Rt(CreateUIObject("Item", parent));
    uint64_t v = rt->rectVersion();
    rt->SetAnchoredPosition({5, 5});
    EXPECT_EQ(rt->rectVersion(), v);
    rt->SetSizeDelta({1, 2});
    EXPECT_NE(rt->rectVersion(), v);
}

TEST_F(RectTransformTest, EnsureReplacesAPlainTransformKeepingItsPlace) {
    GameObject* go = GameObject::Create("Plain", parent);
    go->transform()->SetLocalPosition({7, 8, 0});
    go->transform()->SetLocalScale({2, 2, 1});
    EXPECT_EQ(RectTransform::Of(go), nullptr);
    // The object's transform is a different one afterwards, so a pointer taken from
    // go->transform() earlier must be fetched again. A second call finds the RectTransform in
    // place and returns the same one.
    RectTransform* rt = RectTransform::Ensure(go);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(go->transform(), rt);
    EXPECT_EQ(RectTransform::Ensure(go), rt);
    ExpectNear(rt->localPosition().xy(), {7, 8}, "position kept");
    EXPECT_FLOAT_EQ(rt->localScale().x, 2);
}

}  // namespace
