/*
 * Checks how sprites, lines and a camera turn world positions into 2D draw commands. Most tests
 * create a renderer, let it append to a DrawList through the fixed Map function, and compare the
 * recorded quads or lines with hand-computed points. One test builds the list for the whole world
 * to check ordering and filtering, and another checks the mapping that a real camera supplies in
 * place of Map. Nothing is rasterised; the command list is the result under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Camera.h"
#include "engine/world2d/LineRenderer.h"
#include "engine/world2d/SpriteRenderer.h"
#include "engine/world2d/World2D.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::GameObject;
using engine::LineRenderer;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

// 100 pixels per unit, origin at (500, 500), y down.
Vector2 Map(Vector3 w) {
    // World (1, 2) becomes (600, 300): y is subtracted because world y grows upwards and drawing y
    // downwards.
    return {500 + w.x * 100, 500 - w.y * 100};
}

std::shared_ptr<engine::Sprite> Sprite64x32(const std::string& name = "s") {
    auto tex = std::make_shared<engine::Texture2D>(64, 32, engine::Color::White());
    tex->SetName(name);
    // At 32 pixels per unit, 64x32 pixels make a quad of 2 by 1 world units, centred on its pivot.
    return engine::Sprite::Create(tex, {0, 0, 64, 32}, {0.5f, 0.5f}, 32);
}

void ExpectNear(Vector2 a, Vector2 b) {
    // The tolerance is a thousandth of a pixel and absorbs float rounding in the transforms.
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

class World2DTest : public testing_support::WorldTest {};

TEST_F(World2DTest, ASpriteQuadCoversTheSpriteInWorldUnitsThroughTheTransform) {
    auto* go = GameObject::Create("Sun");
    go->transform()->SetPosition({1, 2, 0});
    go->transform()->SetLocalScale({2, 1, 1});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite64x32());
    r->SetColor({1, 0, 0, 0.5f});
    DrawList list;
    r->AppendDrawCommands(list, Map);
    ASSERT_EQ(list.commands().size(), 1u);
    // Corners run bottom-left, top-left, top-right, bottom-right as seen in the world, where y
    // points up.
    const auto& q = list.commands()[0].quad;
    // 2 x 1 units, doubled in x: from (-1, 1.5) to (3, 2.5) in world.
    ExpectNear(q.corners[0], Map({-1, 1.5f}));
    ExpectNear(q.corners[1], Map({-1, 2.5f}));
    ExpectNear(q.corners[2], Map({3, 2.5f}));
    ExpectNear(q.corners[3], Map({3, 1.5f}));
    EXPECT_EQ(q.color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(q.sprite, r->sprite());
}

TEST_F(World2DTest, FlippingMirrorsTheQuadAboutThePivot) {
    auto* r = GameObject::Create("Bird")->AddComponent<SpriteRenderer>();
    auto sprite = Sprite64x32();
    // The same image with its pivot in the bottom-left corner. Around a centred pivot the flipped
    // quad would cover the same area, so its position would not reveal the flip.
    r->SetSprite(engine::Sprite::Create(sprite->texture(), sprite->rect(), {0, 0}, 32));
    r->SetFlipX(true);
    r->SetFlipY(true);
    DrawList list;
    r->AppendDrawCommands(list, Map);
    const auto& q = list.commands()[0].quad;
    // The sprite's bottom-left corner stays at the pivot; its far corner lands at (-2, -1).
    ExpectNear(q.corners[0], Map({0, 0}));
    ExpectNear(q.corners[2], Map({-2, -1}));
}

TEST_F(World2DTest, ARendererWithoutASpriteDrawsNothing) {
    auto* r = GameObject::Create("Empty")->AddComponent<SpriteRenderer>();
    DrawList list;
    r->AppendDrawCommands(list, Map);
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(World2DTest, MaterialMakesAnInstanceAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<engine::Material>("Fill");
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for material() is what creates the instance, so from here on a no longer draws with
    // the shared one.
    auto& m = a->material();
    EXPECT_EQ(m->name(), "Fill (Instance)");
    EXPECT_EQ(a->material(), m);  // made once
    m->SetFloat("_FillAmount", 0.25f);
    // The value went into the instance only; otherwise b, which still uses the shared material,
    // would change as well.
    EXPECT_FALSE(shared->HasFloat("_FillAmount"));
    EXPECT_EQ(b->sharedMaterial(), shared);
    a->SetSprite(Sprite64x32());
    DrawList list;
    a->AppendDrawCommands(list, Map);
    EXPECT_EQ(list.commands()[0].quad.material, m);
    // A renderer that was never given a material still gets an instance, copied from the default
    // one.
    EXPECT_EQ(GameObject::Create("C")->AddComponent<SpriteRenderer>()->material()->name(),
              "Default (Instance)");
}

TEST_F(World2DTest, TheDrawListSortsSpritesByOrderThenHierarchyAndDrawsLinesAfter) {
    auto sprite = Sprite64x32();
    auto add = [&](const char* name, int order, GameObject* parent = nullptr) {
        auto* r = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(order);
        // The order is stored in the red channel so that it can be read back from each quad after
        // sorting.
        r->SetColor({static_cast<float>(order), 0, 0, 1});
        return r;
    };
    auto* back = add("Back", 0);
    // BackChild and Mid share order 5, which leaves the tie to the hierarchy. Mid is moved to x =
    // 3 so that the two quads can be told apart.
    add("BackChild", 5, back->gameObject());
    add("Front", 10);
    add("Mid", 5)->transform()->SetPosition({3, 0, 0});
    // Hidden and Off have orders 1 and 2 that would show up in the result, so their absence proves
    // that inactive objects and disabled renderers are skipped.
    add("Hidden", 1)->gameObject()->SetActive(false);
    add("Off", 2)->SetEnabled(false);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // The lowest order in the scene, yet the line still comes last: sorting orders do not mix
    // lines with sprites.
    line->SetSortingOrder(-5);
    DrawList list;
    engine::World2D::BuildDrawList(list, Map);
    std::vector<std::string> kinds;
    for (auto& c : list.commands())
        kinds.push_back(c.kind == DrawCommand::Kind::Quad ? std::to_string(static_cast<int>(c.quad.color.r))
                                                          : "line");
    EXPECT_EQ(kinds, (std::vector<std::string>{"0", "5", "5", "10", "line"}));
    // BackChild's left edge is at world x -1, pixel 400. Mid's would be at 2, pixel 700.
    EXPECT_NEAR(list.commands()[1].quad.corners[0].x, Map({-1, 0}).x,
                1e-3);  // BackChild, under Back, comes first
}

TEST_F(World2DTest, ALineDrawsItsPointsWithWidthInPixels) {
    auto* go = GameObject::Create("Bow");
    go->transform()->SetPosition({1, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 1, 0});
    line->SetPosition(2, {2, 0, 0});
    line->SetStartWidth(0.03f);
    line->SetEndWidth(0.05f);
    line->SetStartColor(engine::Color::Black());
    DrawList list;
    line->AppendDrawCommands(list, Map);
    ASSERT_EQ(list.commands().size(), 1u);
    const auto& l = list.commands()[0].line;
    ASSERT_EQ(l.points.size(), 3u);
    ExpectNear(l.points[1], Map({1, 1}));  // world space ignores the transform
    // The two widths are averaged and scaled by the mapping: (0.03 + 0.05) / 2 * 100 = 4 pixels.
    EXPECT_NEAR(l.width, 4.0f, 1e-4);
    EXPECT_EQ(l.startColor, engine::Color::Black());

    line->SetUseWorldSpace(false);
    line->SetLoop(true);
    // l refers to a command in this list, so it must not be read after the clear.
    list.Clear();
    line->AppendDrawCommands(list, Map);
    const auto& local = list.commands()[0].line;
    // The loop repeats the first point at the end, which makes four points out of three.
    ASSERT_EQ(local.points.size(), 4u);
    // Now the object's position (1, 0) is added to the point (1, 1).
    ExpectNear(local.points[1], Map({2, 1}));
    ExpectNear(local.points[3], local.points[0]);
}

TEST_F(World2DTest, LinePositionsOutOfRangeAreLoggedAndIgnored) {
    engine::LogCapture log;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    // A new line has two positions, so index 2 is the first one out of range.
    line->SetPosition(2, {1, 1, 1});
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 2);
    // Reading out of range yields a zero vector.
    EXPECT_EQ(line->GetPosition(7), (Vector3{}));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error,
                             "LineRenderer Line: SetPosition index 2 is out of bounds (2 positions)"))
        << log.Dump();
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "LineRenderer Line: position count -3 is out of range"));
    // One is an accepted count, but a single point has no segment to draw.
    line->SetPositionCount(1);
    DrawList list;
    line->AppendDrawCommands(list, Map);
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(World2DTest, ACameraMapsWorldIntoDrawingPixelsWithYDown) {
    engine::Screen::SetSize(1080, 1920);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(5);
    auto map = engine::World2D::CameraMapping(cam);
    // An orthographic size of 5 is half the view height, so 1920 pixels cover 10 units, 192 pixels
    // each. The world origin lands in the middle of the screen.
    ExpectNear(map({0, 0, 0}), {540, 960});
    ExpectNear(map({0, 5, 0}), {540, 0});
    ExpectNear(map({1, -1, 0}), {540 + 192, 960 + 192});
    // Without a camera the mapping is empty, so it has to be tested before it is called.
    EXPECT_FALSE(engine::World2D::CameraMapping(nullptr));
}

}  // namespace
