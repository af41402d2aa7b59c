/*
 * Checks how canvases scale, sort and map points between screen, world and local space. The tests
 * build a small hierarchy, change the window, the scaler, the camera or the safe area, and read
 * the resulting rectangles and corners. Screen points have their origin at the bottom left with y
 * pointing up, and the expected numbers mostly come from a 1080 by 1920 screen whose centre is
 * (540, 960).
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

class CanvasTest : public ui_test::UiTest {};

// A window size and match value with the canvas scale factor they should give. Match 0 follows the
// width, 1 the height, and values between blend the two.
struct ScalerCase {
    int w, h;
    float match;
    float factor;
};

TEST_F(CanvasTest, ScalerFitsTheReferenceResolutionToTheWindow) {
    // The ratios are w / 1080 and h / 1920, blended as powers: widthRatio^(1 - match) *
    // heightRatio^match. For 2160x1920 at 0.5 that is sqrt(2 * 1) = 1.414, where a plain average
    // would give 1.5. When both ratios agree, as for 720x1280, the match value makes no
    // difference.
    const ScalerCase cases[] = {
        {1080, 1920, 0, 1},   // the reference phone
        {540, 960, 0, 0.5f},  // the default window
        {540, 960, 1, 0.5f},
        {1080, 2340, 0, 1},  // a tall phone matched by width
        {1080, 2340, 1, 2340.0f / 1920.0f},
        {2160, 1920, 0.5f, 1.41421356f},  // twice as wide, same height: the geometric blend
        {720, 1280, 0.25f, 720.0f / 1080.0f},
    };
    Canvas* canvas = MakeCanvas("Root");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Screen::SetSize(c.w, c.h);
        scaler->SetMatchWidthOrHeight(c.match);
        // No frame runs between the resize and this read, so the factor has to be up to date on
        // demand.
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4);
        // The canvas covers the screen: size in canvas units times the factor is the window.
        Rect r = canvas->rectTransform()->rect();
        // At 540x960 the factor 0.5 gives a canvas of 1080x1920 units, and units times factor lead
        // back to the window.
        EXPECT_NEAR(r.width * c.factor, c.w, 1e-2);
        EXPECT_NEAR(r.height * c.factor, c.h, 1e-2);
        Vector3 corners[4];
        canvas->rectTransform()->GetWorldCorners(corners);
        // Corner 0 is the bottom left and corner 2 the top right. World corners are in window
        // pixels here, whatever the scale factor.
        EXPECT_NEAR(corners[0].x, 0, 1e-2);
        EXPECT_NEAR(corners[0].y, 0, 1e-2);
        EXPECT_NEAR(corners[2].x, c.w, 1e-2);
        EXPECT_NEAR(corners[2].y, c.h, 1e-2);
    }
}

TEST_F(CanvasTest, ConstantPixelSizeAndNoScaler) {
    Canvas* canvas = MakeCanvas("Root");
    Screen::SetSize(800, 600);
    // With no scaler one canvas unit is one pixel.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 800);
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    // Each unit now covers two pixels, so 800 pixels hold 400 units.
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 400);
    // Disabling the scaler must undo its factor, not leave the last one in place.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 800);
}

TEST_F(CanvasTest, AnchoredChildFollowsAWindowResize) {
    Canvas* canvas = MakeCanvas("Root");
    canvas->gameObject()->AddComponent<CanvasScaler>();
    auto* corner = Rt(CreateUIObject("TopRight", canvas->gameObject()));
    // Anchors and pivot all sit at the top right and no offset is set, so the object's own top
    // right corner must stay on the window's corner at any size.
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({100, 100});
    Screen::SetSize(1080, 2340);
    Frames(1);
    Vector3 w[4];
    corner->GetWorldCorners(w);
    EXPECT_NEAR(w[2].x, 1080, 1e-2);
    EXPECT_NEAR(w[2].y, 2340, 1e-2);
}

TEST_F(CanvasTest, SortedCanvasesOrderBySortingOrderThenHierarchy) {
    // B is made before A and C on purpose: its place in the hierarchy must decide only between
    // equal sorting orders.
    Canvas* b = MakeCanvas("B", 5);
    Canvas* a = MakeCanvas("A", 0);
    Canvas* c = MakeCanvas("C", 5);
    Canvas* nestedInline = MakeCanvas("Inline", 0, a->gameObject());
    // Without its own sorting this canvas draws as part of A, so it is left out of the sorted list
    // and reports A as its root.
    nestedInline->SetOverrideSorting(false);
    Canvas* nestedTop = MakeCanvas("Popup", 10, a->gameObject());
    auto sorted = Canvas::SortedCanvases();
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0], a);
    EXPECT_EQ(sorted[1], b);  // same order as C, earlier in the hierarchy
    EXPECT_EQ(sorted[2], c);
    // Popup is a child of A but sorts by its own order of 10, after both canvases of order 5.
    EXPECT_EQ(sorted[3], nestedTop);
    EXPECT_FALSE(nestedInline->isRootCanvas());
    EXPECT_EQ(nestedInline->rootCanvas(), a);
    // Moving C to the front of the siblings breaks the tie with B the other way.
    c->gameObject()->SetSiblingIndex(0);
    sorted = Canvas::SortedCanvases();
    EXPECT_EQ(sorted[1], c);
    b->gameObject()->SetActive(false);
    // An inactive canvas drops out, leaving A, C and Popup.
    EXPECT_EQ(Canvas::SortedCanvases().size(), 3u);
}

TEST_F(CanvasTest, CameraCanvasMapsThroughTheCamera) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(9.6f);  // 19.2 world units tall: 100 pixels per unit on the reference screen
    cam->SetPosition({3, 4, -10});
    EXPECT_EQ(Camera::main(), cam);

    Vector3 s = cam->WorldToScreenPoint({3, 4, 0});
    EXPECT_NEAR(s.x, 540, 1e-3);
    EXPECT_NEAR(s.y, 960, 1e-3);
    // The z of a screen point is the distance from the camera: from -10 to 0 is 10.
    EXPECT_NEAR(s.z, 10, 1e-3);
    // This is 100 pixels right of and above the centre, so one world unit each way from the camera
    // at (3, 4). A depth of 10 leads back to z = 0.
    Vector3 w = cam->ScreenToWorldPoint({640, 1060, 10});
    EXPECT_NEAR(w.x, 4, 1e-4);
    EXPECT_NEAR(w.y, 5, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);

    Canvas* canvas = MakeCanvas("Root");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    auto* item = Rt(CreateUIObject("Item", canvas->gameObject()));
    item->SetSizeDelta({100, 100});
    item->SetAnchoredPosition({200, -300});
    EXPECT_EQ(RectTransformUtility::CameraFor(item), cam);
    Vector2 centre = RectTransformUtility::ScreenCenter(item);
    // The screen centre (540, 960) plus the offset (200, -300). The 100-unit square therefore
    // spans 690 to 790 across and 610 to 710 up, which puts x = 780 inside and 800 outside.
    EXPECT_NEAR(centre.x, 740, 1e-2);
    EXPECT_NEAR(centre.y, 660, 1e-2);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(item, {780, 700}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(item, {800, 700}, cam));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(item, {750, 650}, cam, local));
    // Local points are measured from the item's pivot at (740, 660), so (750, 650) becomes (10,
    // -10).
    EXPECT_NEAR(local.x, 10, 1e-2);
    EXPECT_NEAR(local.y, -10, 1e-2);

    // Moving the camera moves the world placement, not the screen placement.
    cam->SetPosition({-50, 0, -10});
    centre = RectTransformUtility::ScreenCenter(item);
    EXPECT_NEAR(centre.x, 740, 1e-2);
    Vector3 wc[4];
    item->GetWorldCorners(wc);
    // The item is 200 pixels right of the screen centre, or 2 world units, so it now sits at -50 +
    // 2.
    EXPECT_NEAR((wc[0].x + wc[2].x) / 2, -48, 1e-3);
}

TEST_F(CanvasTest, OverlayScreenPointConversions) {
    Canvas* canvas = MakeCanvas("Root");
    auto* item = Rt(CreateUIObject("Item", canvas->gameObject()));
    item->SetSizeDelta({200, 100});
    // Turned, the 200x100 item covers 100 pixels across and 200 up: 490 to 590 by 860 to 1060.
    // Ignoring the rotation would fail the point (540, 1040), which is 80 above the centre.
    item->SetLocalEulerZ(90);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(item, {540, 1040}, nullptr, local));
    // A quarter turn: screen up is local +x.
    EXPECT_NEAR(local.x, 80, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(item, {540, 1040}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(item, {640, 960}));
    // A null camera stands for an overlay canvas, where world x and y already are screen pixels
    // and z is dropped.
    Vector2 p = RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 0});
    EXPECT_EQ(p, (Vector2{12, 34}));
}

TEST_F(CanvasTest, SafeAreaInsetsToTheSafeRect) {
    Canvas* canvas = MakeCanvas("Root");
    GameObject* panel = CreateUIObject("Safe", canvas->gameObject());
    Rt(panel)->SetAnchors({0, 0}, {1, 1});
    Rt(panel)->SetSizeDelta({0, 0});
    Screen::SetSafeArea({0, 60, 1080, 1780});  // a notch above, a bar below
    // The insets are applied as soon as the component is added, with no frame needed. The top edge
    // is 60 + 1780 = 1840.
    panel->AddComponent<SafeArea>();
    Vector3 w[4];
    Rt(panel)->GetWorldCorners(w);
    EXPECT_NEAR(w[0].y, 60, 1e-2);
    EXPECT_NEAR(w[2].y, 1840, 1e-2);
    EXPECT_NEAR(w[2].x, 1080, 1e-2);
    Screen::SetSafeArea({0, 0, 1080, 1900});
    // A later change of the safe area is picked up on the next frame.
    Frames(1);
    Rt(panel)->GetWorldCorners(w);
    EXPECT_NEAR(w[0].y, 0, 1e-2);
    EXPECT_NEAR(w[2].y, 1900, 1e-2);
}

}  // namespace
