// The guide's spotlight on an overlay canvas: the hole's centre and radius in the canvas's units, the
// animated hole that starts over the whole canvas and shrinks to the target, and the reset.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/Guide.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace {

using Halvoran::Guide;

engine::Image* MakeImage(const char* name, engine::GameObject* parent, engine::Vector2 pos,
                         engine::Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    auto* image = go->AddComponent<engine::Image>();
    engine::RectTransform::Of(go)->SetSizeDelta(size);
    engine::RectTransform::Of(go)->SetAnchoredPosition(pos);
    return image;
}

// An overlay canvas of the phone screen (1080 x 1920 at scale 1).
class GuideMaskTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        canvas = engine::CreateUIObject("Canvas")->AddComponent<engine::Canvas>();
        engine::Image* mask = MakeImage("Mask", canvas->gameObject(), {0, 0}, {1080, 1920});
        mask->SetMaterial(std::make_shared<engine::Material>());
        guide = mask->gameObject()->AddComponent<Guide>();
        // A 300 x 400 target whose centre lies 100 right and 200 up of the canvas centre.
        target = engine::RectTransform::Of(
            MakeImage("Target", canvas->gameObject(), {100, 200}, {300, 400})->gameObject());
    }
    engine::Vector4 Center() const { return guide->MaterialHeld()->GetVector("_Center"); }
    float Radius() const { return guide->MaterialHeld()->GetFloat("_Silder"); }

    engine::Canvas* canvas = nullptr;
    Guide* guide = nullptr;
    engine::RectTransform* target = nullptr;
};

TEST_F(GuideMaskTest, AStillHoleCoversTheTargetByHalfItsDiagonal) {
    guide->UseMask(canvas, target);
    EXPECT_NEAR(Center().x, 100, 0.5);
    EXPECT_NEAR(Center().y, 200, 0.5);
    EXPECT_NEAR(Radius(), 250, 0.5) << "half of the 500 diagonal";

    guide->UseMask(engine::Vector3{540 - 200, 960 + 50, 0}, 80, canvas);
    EXPECT_NEAR(Center().x, -200, 0.5);
    EXPECT_NEAR(Center().y, 50, 0.5);
    EXPECT_FLOAT_EQ(Radius(), 80);

    guide->ResetMaterial();
    EXPECT_EQ(Center(), (engine::Vector4{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(Radius(), 0);
}

TEST_F(GuideMaskTest, AnAnimatedHoleStartsOverTheWholeCanvasAndShrinksToTheTarget) {
    guide->IsPlayAnim = true;
    guide->UseMask(canvas, target);
    // The farthest canvas corner from (100, 200) is the bottom-left one, (-540, -960).
    const float farthest = std::hypot(640.0f, 1160.0f);
    EXPECT_NEAR(guide->Current(), farthest, 0.5);
    EXPECT_NEAR(Radius(), farthest, 0.5);
    Frames(6, 1.0 / 60);
    EXPECT_LT(Radius(), farthest);
    EXPECT_GT(Radius(), 250);
    Frames(120, 1.0 / 60);
    EXPECT_NEAR(Radius(), 250, 1.0);
}

}  // namespace
