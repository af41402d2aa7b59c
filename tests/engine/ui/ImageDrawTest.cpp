/*
 * Builds the draw list for small scenes and checks the quads that images turn into: corners,
 * texture rectangle, colour, material and clip. Each test changes the image or its parents, calls
 * Quads to rebuild the list, and compares the result with pixel values worked out by hand. Drawing
 * pixels have y pointing down from the top, the opposite of layout, while texture rectangles have
 * y pointing up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

// Makes a sprite that covers a whole white texture. Only its size, pixels per unit and borders
// matter to these tests.
std::shared_ptr<Sprite> MakeSprite(int w, int h, float ppu = 100, SpriteBorder border = {}) {
    auto tex = std::make_shared<Texture2D>(w, h, Color::White());
    return Sprite::Create(tex, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, ppu,
                          border);
}

class ImageDrawTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // On the 1080x1920 screen this covers 440 to 640 across and 910 to 1010 down.
        image = MakeImage("Image", canvas->gameObject(), {0, 0}, {200, 100});
    }
    // Builds a new list on each call, so changes made just before show up without running a frame.
    // The quads are copied out because the list ends with this function.
    std::vector<DrawQuad> Quads() {
        DrawList list;
        Canvas::BuildDrawList(list);
        std::vector<DrawQuad> out;
        for (auto& c : list.commands())
            if (c.kind == DrawCommand::Kind::Quad) out.push_back(c.quad);
        return out;
    }
    // Drawing pixels of a point given in 0..1 of the 200x100 image centred on the screen.
    static Vector2 At(float nx, float ny) { return {440 + nx * 200, 1010 - ny * 100}; }
    // Corners run clockwise from the bottom left, and the checks index them in that order.
    static void ExpectCorners(const DrawQuad& q, Vector2 bl, Vector2 tl, Vector2 tr, Vector2 br) {
        const Vector2 want[4] = {bl, tl, tr, br};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(q.corners[i].x, want[i].x, 1e-2) << "corner " << i;
            EXPECT_NEAR(q.corners[i].y, want[i].y, 1e-2) << "corner " << i;
        }
    }
    static void ExpectUv(const DrawQuad& q, Rect uv) {
        EXPECT_NEAR(q.uv.x, uv.x, 1e-4);
        EXPECT_NEAR(q.uv.y, uv.y, 1e-4);
        EXPECT_NEAR(q.uv.width, uv.width, 1e-4);
        EXPECT_NEAR(q.uv.height, uv.height, 1e-4);
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageDrawTest, FlatColourQuadInDrawingPixels) {
    image->SetColor({1, 0, 0, 1});
    auto q = Quads();
    ASSERT_EQ(q.size(), 1u);
    ExpectCorners(q[0], {440, 1010}, {440, 910}, {640, 910}, {640, 1010});
    // An image without a sprite still draws, as a plain coloured quad.
    EXPECT_EQ(q[0].sprite, nullptr);
    EXPECT_EQ(q[0].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(q[0].clip.enabled);
}

TEST_F(ImageDrawTest, LinearFills) {
    image->SetType(Image::Type::Filled);
    // The corners give the part left visible, in 0..1 of the image, and uv the matching part of
    // the texture.
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Vector2 bl, tr;  // normalized
        Rect uv;
    };
    // Filling a quarter from the right keeps 0.75 to 1 across, which is 590 to 640 in pixels. The
    // texture is cut at the same place and not squeezed into the smaller quad.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, 0.25f, {0, 0}, {0.25f, 1}, {0, 0, 0.25f, 1}},
        {Image::FillMethod::Horizontal, Image::Right, 0.25f, {0.75f, 0}, {1, 1}, {0.75f, 0, 0.25f, 1}},
        {Image::FillMethod::Vertical, Image::Bottom, 0.5f, {0, 0}, {1, 0.5f}, {0, 0, 1, 0.5f}},
        {Image::FillMethod::Vertical, Image::Top, 0.3f, {0, 0.7f}, {1, 1}, {0, 0.7f, 1, 0.3f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        auto q = Quads();
        ASSERT_EQ(q.size(), 1u);
        ExpectCorners(q[0], At(c.bl.x, c.bl.y), At(c.bl.x, c.tr.y), At(c.tr.x, c.tr.y), At(c.tr.x, c.bl.y));
        ExpectUv(q[0], c.uv);
    }
    image->SetFillAmount(0);
    // An empty fill gives no quad at all, not one of zero width.
    EXPECT_TRUE(Quads().empty());
    image->SetFillAmount(7);  // clamped
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(ImageDrawTest, RadialFillsCutQuartersAndTriangles) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(Image::Bottom360);

    // A quarter, clockwise from the bottom: the bottom-left quarter of the rect.
    image->SetFillAmount(0.25f);
    auto q = Quads();
    ASSERT_EQ(q.size(), 1u);
    ExpectCorners(q[0], At(0, 0), At(0, 0.5f), At(0.5f, 0.5f), At(0.5f, 0));
    // The texture rectangle shrinks with the shape, here to the bottom left quarter.
    ExpectUv(q[0], {0, 0, 0.5f, 0.5f});

    // An eighth: the triangle centre, bottom middle, bottom-left corner.
    image->SetFillAmount(0.125f);
    q = Quads();
    ASSERT_EQ(q.size(), 1u);
    // A triangle is sent as a quad whose last two corners coincide. The sweep is measured on the
    // image stretched to a square: an eighth of a turn reaches the corner exactly, though on the
    // real 2:1 rectangle a 45 degree line would meet the bottom edge halfway to it.
    ExpectCorners(q[0], At(0.5f, 0.5f), At(0.5f, 0), At(0, 0), At(0, 0));

    // Anticlockwise the first quarter is the bottom-right one.
    image->SetFillClockwise(false);
    image->SetFillAmount(0.25f);
    q = Quads();
    ASSERT_EQ(q.size(), 1u);
    ExpectUv(q[0], {0.5f, 0, 0.5f, 0.5f});

    image->SetFillAmount(1);
    // A full circle is still sent as four quarters, not joined into one quad.
    EXPECT_EQ(Quads().size(), 4u);

    // Half of a bottom-anchored half disc: clockwise from the left, the left half.
    image->SetFillMethod(Image::FillMethod::Radial180);
    image->SetFillClockwise(true);
    image->SetFillAmount(0.5f);
    q = Quads();
    ASSERT_EQ(q.size(), 1u);
    ExpectUv(q[0], {0, 0, 0.5f, 1});

    // Half a corner sweep from the bottom-left: clockwise from straight up, the upper-left triangle.
    image->SetFillMethod(Image::FillMethod::Radial90);
    image->SetFillOrigin(Image::BottomLeft);
    // The amount is still 0.5 from the case before, which for a quarter sweep ends on the
    // diagonal.
    q = Quads();
    ASSERT_EQ(q.size(), 1u);
    ExpectCorners(q[0], At(0, 0), At(0, 1), At(1, 1), At(1, 1));

    // Past the diagonal a sweep is a rectangle and a triangle.
    image->SetFillAmount(0.75f);
    EXPECT_EQ(Quads().size(), 2u);
}

TEST_F(ImageDrawTest, SlicedKeepsBordersAndStretchesTheMiddle) {
    image->SetSprite(MakeSprite(30, 30, 100, {10, 10, 10, 10}));
    image->SetType(Image::Type::Sliced);
    auto q = Quads();
    // The nine parts run row by row from the bottom left, so index 0 is the bottom left corner and
    // 4 the middle.
    ASSERT_EQ(q.size(), 9u);
    ExpectCorners(q[0], {440, 1010}, {440, 1000}, {450, 1000}, {450, 1010});
    ExpectUv(q[0], {0, 0, 1 / 3.0f, 1 / 3.0f});
    // The middle takes what the borders leave: 200 - 20 = 180 across and 100 - 20 = 80 down. Its
    // texture part stays the middle third of the 30-pixel sprite.
    ExpectCorners(q[4], {450, 1000}, {450, 920}, {630, 920}, {630, 1000});
    ExpectUv(q[4], {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f});
    image->SetFillCenter(false);
    EXPECT_EQ(Quads().size(), 8u);
    // Too small for its borders: they shrink alike and the middle vanishes.
    image->SetFillCenter(true);
    Rt(image)->SetSizeDelta({10, 10});
    q = Quads();
    // Two borders of 10 do not fit into 10, so both are halved to 5. That leaves nothing between
    // them, and parts of no size are skipped, which leaves the four corners.
    ASSERT_EQ(q.size(), 4u);
    EXPECT_NEAR(q[0].corners[2].x - q[0].corners[0].x, 5, 1e-3);
}

TEST_F(ImageDrawTest, PreserveAspectAndNativeSize) {
    image->SetSprite(MakeSprite(100, 50));
    Rt(image)->SetSizeDelta({200, 200});
    image->SetPreserveAspect(true);
    auto q = Quads();
    ASSERT_EQ(q.size(), 1u);
    // The 2:1 sprite fits a 200x200 rectangle at 200x100. It is centred, so its top edge is 50
    // above the middle of the screen.
    EXPECT_NEAR(q[0].corners[0].y - q[0].corners[1].y, 100, 1e-3);
    EXPECT_NEAR(q[0].corners[2].x - q[0].corners[1].x, 200, 1e-3);
    EXPECT_NEAR(q[0].corners[1].y, 960 - 50, 1e-3);

    image->SetSprite(MakeSprite(64, 32));
    image->SetNativeSize();
    EXPECT_EQ(Rt(image)->sizeDelta(), (Vector2{64, 32}));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 64);
    image->SetSprite(MakeSprite(64, 32, 200));
    image->SetNativeSize();
    // Size is pixels * 100 / pixels per unit. At 200 pixels per unit the 64x32 sprite takes 32x16,
    // while at 100 it kept its pixel size.
    EXPECT_EQ(Rt(image)->sizeDelta(), (Vector2{32, 16}));
}

TEST_F(ImageDrawTest, GroupAlphaMaskClipMaterialAndActivity) {
    auto gray = std::make_shared<Material>("Gray");
    image->SetMaterial(gray);
    image->SetColor({1, 1, 1, 0.8f});
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto q = Quads();
    ASSERT_EQ(q.size(), 1u);
    // The image's own alpha times that of the group: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(q[0].color.a, 0.4f);
    EXPECT_EQ(q[0].material, gray);
    group->SetAlpha(0);
    // A fully transparent group is left out of the list instead of being drawn invisibly.
    EXPECT_TRUE(Quads().empty());
    group->SetAlpha(1);

    Image* viewport = MakeImage("Viewport", canvas->gameObject(), {0, 300}, {100, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    MakeImage("Row", viewport->gameObject(), {0, 0}, {300, 20});
    q = Quads();
    // In order: the first image, the viewport and the row. The first lies outside the mask, so it
    // carries no clip.
    ASSERT_EQ(q.size(), 3u);
    EXPECT_FALSE(q[0].clip.enabled);
    ASSERT_TRUE(q[2].clip.enabled);
    // The viewport spans 490..590 across and 610..710 down in drawing pixels.
    EXPECT_EQ(q[2].clip.rect, (Rect{490, 610, 100, 100}));

    viewport->gameObject()->SetActive(false);
    // Switching off the viewport takes its row with it.
    EXPECT_EQ(Quads().size(), 1u);
}

TEST_F(ImageDrawTest, CanvasesDrawBottomFirstAndChildrenAfterParents) {
    Canvas* top = MakeCanvas("Top", 3);
    Image* topImage = MakeImage("TopImage", top->gameObject(), {0, 0}, {10, 10});
    topImage->SetColor({0, 0, 1, 1});
    // The child is made after the image on the top canvas but belongs to the lower one, so it must
    // be drawn second. The canvas order counts before the order of creation.
    Image* child = MakeImage("Child", image->gameObject(), {0, 0}, {10, 10});
    child->SetColor({0, 1, 0, 1});
    image->SetColor({1, 0, 0, 1});
    auto q = Quads();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(q[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(q[2].color, (Color{0, 0, 1, 1}));
    top->SetSortingOrder(-3);
    q = Quads();
    // A negative order puts the canvas below the other one, so its blue quad now comes first.
    EXPECT_EQ(q[0].color, (Color{0, 0, 1, 1}));
}

TEST_F(ImageDrawTest, NestedSortingCanvasKeepsTheGroupAndMaskAboveIt) {
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    image->gameObject()->AddComponent<RectMask2D>();
    // The popup sorts by its own order but remains a child of the masked image, below the
    // half-transparent group.
    Canvas* popup = MakeCanvas("Popup", 10, image->gameObject());
    Image* inner = MakeImage("Inner", popup->gameObject(), {0, 0}, {400, 10});
    inner->SetColor({0, 1, 0, 1});
    auto q = Quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[1].color, (Color{0, 1, 0, 0.5f}));
    ASSERT_TRUE(q[1].clip.enabled);
    // The clip is the rectangle of the 200x100 image that carries the mask. The inner image is 400
    // wide, so without the inherited clip it would stick out on both sides.
    EXPECT_EQ(q[1].clip.rect, (Rect{440, 910, 200, 100}));
}

}  // namespace
