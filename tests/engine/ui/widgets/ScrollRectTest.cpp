/*
 * Drives a ScrollRect with simulated presses, moves and releases and checks where its content ends
 * up. SetUp builds a scene whose results can be worked out by hand: 1000 units of content in a 400
 * unit view leave 600 to scroll, so content y runs from 0 at the top to 600 at the bottom while
 * the normalized position falls from 1 to 0. Tests start from clamped movement without inertia and
 * switch modes or axes before they drag. Springing and gliding develop over frames, which the
 * tests run explicitly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/VerticalLayoutGroup.h"
#include "tests/engine/ui/widgets/WidgetTestSupport.h"

namespace {

using namespace engine;

// A 400x400 viewport at the canvas centre over a 400x1000 content pinned to its top edge.
class ScrollRectTest : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Image* view = MakeImage("Scroll", canvas->gameObject(), {0, 0}, {400, 400});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        GameObject* c = CreateUIObject("Content", view->gameObject());
        content = RectTransform::Of(c);
        // Both anchors lie on the view's top edge and span its width, so a size delta of 0 in x
        // means as wide as the view. With the pivot on the top edge too, a positive anchored y is
        // the distance scrolled down.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        // Without inertia the content rests where the drag left it, so positions can be compared
        // exactly after the release.
        scroll->SetInertia(false);
        Frames(1);
    }
    // Press at the centre, pass the drag threshold, then drag by `dy` more screen pixels and release.
    void Drag(float dy, int steps = 4, bool release = true) {
        Vector2 p = ScreenAt({0, 0});
        Down(p);
        // These 20 pixels do not move the content: Drag(300) takes the pointer 320 from the
        // centre, yet the content moves 300. They follow the sign of dy so that the pointer does
        // not turn back on itself.
        p.y += 20 * (dy < 0 ? -1 : 1);
        Move(p);  // the drag begins here
        // For dy 300 in 4 steps the offsets are 75, 150, 225 and 300; the last one equals dy, so
        // the release adds no movement.
        for (int i = 1; i <= steps; ++i) Move({p.x, p.y + dy * i / steps});
        if (release) Up({p.x, p.y + dy});
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndTheNormalizedPosition) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag(300);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    // 300 of the 600 hidden units are scrolled past: 1 - 300 / 600 = 0.5.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    Drag(-100);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtBothEnds) {
    Drag(900);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    Drag(-2000);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // The pointer stays down, because the stretch can only be read before the release lets the
    // content spring back.
    Drag(-200, 4, false);
    float y = content->anchoredPosition().y;
    EXPECT_LT(y, 0);
    EXPECT_GT(y, -200);  // the rubber band gives less than the finger moved
    EXPECT_GT(scroll->verticalNormalizedPosition(), 1);
    // Released where the pointer already is: 20 for the threshold plus 200 of drag.
    Up(ScreenAt({0, -220}));
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesWithInertiaAndSlowsDown) {
    scroll->SetInertia(true);
    Drag(200, 2);
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Frames(1);
    float v1 = scroll->velocity().y;
    float moved1 = content->anchoredPosition().y;
    EXPECT_GT(moved1, released);
    Frames(1);
    EXPECT_LT(scroll->velocity().y, v1);
    scroll->StopMovement();
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
    float stopped = content->anchoredPosition().y;
    Frames(5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContentAndNotifies) {
    SignalSpy<Vector2> spy(scroll->onValueChanged());
    scroll->SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 600 = 450.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 450);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    Frames(1);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(std::get<0>(spy.last()).y, 0.25f);
    Frames(2);
    EXPECT_EQ(spy.count(), 1);  // nothing moved since
}

TEST_F(ScrollRectTest, HorizontalScrollingRunsFromTheLeft) {
    // Turns the setup on its side: pinned to the left edge, as tall as the view and 1200 wide,
    // which leaves 800 to scroll. Scrolling right makes x negative.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1200, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -800);
    Vector2 p = ScreenAt({0, 0});
    Down(p);
    Move({p.x + 20, p.y});
    // 400 past the point where the drag began, so x goes from -800 to -400. The 50 in y is there
    // to show that it has no effect.
    Move({p.x + 420, p.y + 50});
    Up({p.x + 420, p.y + 50});
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -400);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);  // the other axis is locked
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewDoesNotScroll) {
    content->SetSizeDelta({0, 300});
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    Drag(200);
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, ContentSizedByALayoutScrollsOnceItOutgrowsTheView) {
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The rows keep their own height of 100, so the fitted content height is simply 100 times the
    // number of rows.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    auto addRows = [&](int n) {
        for (int i = 0; i < n; ++i) MakeImage("Row", content->gameObject(), {0, 0}, {400, 100});
    };
    addRows(3);
    Frames(1);
    EXPECT_FLOAT_EQ(content->rect().height, 300);
    // Three rows make 300, less than the view's 400, so there is nothing to scroll and the clamp
    // holds y at 0.
    Drag(200);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    addRows(5);
    Frames(1);
    EXPECT_FLOAT_EQ(content->rect().height, 800);
    Drag(250);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250);
    // Eight rows make 800, so the bottom lies at 800 - 400 = 400.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsWithoutClickingIt) {
    Image* b = MakeImage("Row", content->gameObject(), {0, -100}, {400, 100});
    b->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* button = b->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Vector2 p = Centre(b->gameObject());
    Down(p);
    Move({p.x, p.y + 20});
    Move({p.x, p.y + 120});
    Up({p.x, p.y + 120});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
    // The row moved with the content, so its centre has to be looked up again. This tap shows that
    // the button still works after the drag.
    Tap(Centre(b->gameObject()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
