/*
 * Runs each tween shortcut against a small scene and checks the property it drives at half time
 * and at the end. A table supplies, for each shortcut, a function that starts the tween and one
 * that reads a single number back, so one test body serves them all. Separate tests then cover
 * text, materials, killing by component, destroyed or missing targets and relative moves. Both
 * kinds of test use the same scene, built anew for each test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world2d/SpriteRenderer.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Tweener;
using engine::Vector2;
using engine::Vector3;

// One object of each kind the shortcuts animate.
struct Scene {
    engine::GameObject* parent = nullptr;  // offset, so world and local values differ
    engine::Transform* mover = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Text* text = nullptr;
    engine::SpriteRenderer* sprite = nullptr;

    // Gives the objects known starting values that the expected numbers in the table depend on:
    // the mover is at local 0 and world 100, the colours are black and opaque, and the fill is
    // empty. Changing one of them shifts the halfway values.
    void Build() {
        parent = engine::GameObject::Create("Parent");
        parent->transform()->SetLocalPosition({100, 100, 0});
        mover = engine::GameObject::Create("Mover", parent)->transform();
        // The image and the canvas group share this one object, which lets a later test tell
        // killing by component from killing by object.
        auto* ui = engine::CreateUIObject("Panel");
        rect = engine::RectTransform::Of(ui);
        image = ui->AddComponent<engine::Image>();
        group = ui->AddComponent<engine::CanvasGroup>();
        text = engine::CreateUIObject("Label", ui)->AddComponent<engine::Text>();
        sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
        image->SetColor({0, 0, 0, 1});
        text->SetColor({0, 0, 0, 1});
        sprite->SetColor({0, 0, 0, 1});
        image->SetFillAmount(0);
    }
};

// For a linear tween, half is the mean of the start and the end: DOFadeText goes from 1 to 0.5, so
// it expects 0.75.
struct ShortcutCase {
    const char* name;
    std::function<Tweener(Scene&)> start;  // each to its end over one second
    std::function<float(Scene&)> read;
    float half;  // linear, after half a second
    float end;
};

// Takes its parameter from WithParamInterface because TweenFixture already derives from the test
// base class; TestWithParam would bring in a second one.
class Shortcut : public tween_test::TweenFixture, public ::testing::WithParamInterface<ShortcutCase> {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the scene is built in the fresh world and not lost
        // with the old one.
        TweenFixture::SetUp();
        scene.Build();
    }
    Scene scene;
};

TEST_P(Shortcut, ReachesHalfwayAndTheEnd) {
    const auto& c = GetParam();
    // The default ease is OutQuad, which is already at 0.75 by half time, so the table's values
    // hold only with a linear ease.
    c.start(scene).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(c.read(scene), c.half, 1e-4f) << c.name;
    Step(0.5);
    EXPECT_NEAR(c.read(scene), c.end, 1e-4f) << c.name;
}

// Some rows read the other space from the one they tween, to prove the parent's offset is taken
// into account: DOMoveX aims at world 120 and reads local 20, while DOLocalMoveY aims at local 6
// and reads world 106. DOFadeSprite adds red to alpha, so a fade that also changed the colour
// would miss its value. Each name becomes part of a test name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    All, Shortcut,
    ::testing::Values(
        ShortcutCase{"DOMove",
                     [](Scene& s) {
                         // The target is in world space: y goes from the parent's 100 to 120 and
                         // passes 110.
                         return engine::DOMove(s.mover, {110, 120, 0}, 1);
                     },
                     [](Scene& s) { return s.mover->position().y; }, 110, 120},
        ShortcutCase{"DOMoveX", [](Scene& s) { return engine::DOMoveX(s.mover, 120, 1); },
                     [](Scene& s) { return s.mover->localPosition().x; }, 10, 20},
        ShortcutCase{"DOMoveY", [](Scene& s) { return engine::DOMoveY(s.mover, 80, 1); },
                     [](Scene& s) { return s.mover->position().y; }, 90, 80},
        ShortcutCase{"DOLocalMove",
                     [](Scene& s) {
                         // The target is relative to the parent, so y runs from 0 to 8 whatever
                         // the parent's offset.
                         return engine::DOLocalMove(s.mover, {4, 8, 0}, 1);
                     },
                     [](Scene& s) { return s.mover->localPosition().y; }, 4, 8},
        ShortcutCase{"DOLocalMoveX", [](Scene& s) { return engine::DOLocalMoveX(s.mover, -6, 1); },
                     [](Scene& s) { return s.mover->localPosition().x; }, -3, -6},
        ShortcutCase{"DOLocalMoveY", [](Scene& s) { return engine::DOLocalMoveY(s.mover, 6, 1); },
                     [](Scene& s) { return s.mover->position().y; }, 103, 106},
        ShortcutCase{"DOScaleUniform", [](Scene& s) { return engine::DOScale(s.mover, 3.0f, 1); },
                     [](Scene& s) { return s.mover->localScale().z; }, 2, 3},
        ShortcutCase{"DOScaleVector",
                     [](Scene& s) {
                         // Only y differs from the starting scale of 1, and it passes 3 on its way
                         // to 5.
                         return engine::DOScale(s.mover, Vector3{1, 5, 1}, 1);
                     },
                     [](Scene& s) { return s.mover->localScale().y; }, 3, 5},
        ShortcutCase{"DOAnchorPos",
                     [](Scene& s) {
                         return engine::DOAnchorPos(s.rect, {40, -20}, 1);
                     },
                     [](Scene& s) { return s.rect->anchoredPosition().y; }, -10, -20},
        ShortcutCase{"DOAnchorPosX", [](Scene& s) { return engine::DOAnchorPosX(s.rect, 40, 1); },
                     [](Scene& s) { return s.rect->anchoredPosition().x; }, 20, 40},
        ShortcutCase{"DOAnchorPosY", [](Scene& s) { return engine::DOAnchorPosY(s.rect, 40, 1); },
                     [](Scene& s) { return s.rect->anchoredPosition().y; }, 20, 40},
        ShortcutCase{"DOSizeDelta",
                     [](Scene& s) {
                         // The halfway width of 200 relies on the panel starting out 100 wide.
                         return engine::DOSizeDelta(s.rect, {300, 100}, 1);
                     },
                     [](Scene& s) { return s.rect->sizeDelta().x; }, 200, 300},
        ShortcutCase{"DOColorImage",
                     [](Scene& s) {
                         // Red rises from 0 to 1 while alpha falls from 1 to 0, so their
                         // difference runs from -1 to 1 and is 0 halfway. One number thus checks
                         // both channels.
                         return engine::DOColor(s.image, Color{1, 1, 1, 0}, 1);
                     },
                     [](Scene& s) { return s.image->color().r - s.image->color().a; }, 0, 1},
        ShortcutCase{"DOFadeImage", [](Scene& s) { return engine::DOFade(s.image, 0, 1); },
                     [](Scene& s) { return s.image->color().a; }, 0.5f, 0},
        ShortcutCase{"DOFillAmount", [](Scene& s) { return engine::DOFillAmount(s.image, 1, 1); },
                     [](Scene& s) { return s.image->fillAmount(); }, 0.5f, 1},
        ShortcutCase{"DOColorText",
                     [](Scene& s) {
                         return engine::DOColor(s.text, Color{0, 1, 0, 1}, 1);
                     },
                     [](Scene& s) { return s.text->color().g; }, 0.5f, 1},
        ShortcutCase{"DOFadeText", [](Scene& s) { return engine::DOFade(s.text, 0.5f, 1); },
                     [](Scene& s) { return s.text->color().a; }, 0.75f, 0.5f},
        ShortcutCase{"DOFadeCanvasGroup", [](Scene& s) { return engine::DOFade(s.group, 0, 1); },
                     [](Scene& s) { return s.group->alpha(); }, 0.5f, 0},
        ShortcutCase{"DOColorSprite",
                     [](Scene& s) {
                         return engine::DOColor(s.sprite, Color{0, 0, 1, 1}, 1);
                     },
                     [](Scene& s) { return s.sprite->color().b; }, 0.5f, 1},
        ShortcutCase{"DOFadeSprite", [](Scene& s) { return engine::DOFade(s.sprite, 0, 1); },
                     [](Scene& s) { return s.sprite->color().a + s.sprite->color().r; }, 0.5f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Reuses the scene for tests that have no table row; their bodies must not call GetParam, as no
// parameter is set for them.
class ShortcutTest : public Shortcut {};

TEST_F(ShortcutTest, DOTextTypesIntoTheLabel) {
    scene.text->SetText("old");
    // The new text replaces "old" instead of following it. It has two visible characters, so half
    // the time shows the first with its colour tag closed.
    engine::DOText(scene.text, "<color=#ff0000>火</color>山", 1).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(scene.text->text(), "<color=#ff0000>火</color>");
    Step(0.5);
    EXPECT_EQ(scene.text->text(), "<color=#ff0000>火</color>山");
    EXPECT_EQ(scene.text->plainText(), "火山");
}

TEST_F(ShortcutTest, DOFloatDrivesAMaterialUntilItIsReleased) {
    auto mat = std::make_shared<engine::Material>("Dissolve");
    mat->SetFloat("_DissloveVluve", 1);
    auto t = engine::DOFloat(mat, "_DissloveVluve", 0, 1).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_FLOAT_EQ(mat->GetFloat("_DissloveVluve"), 0.5f);
    // This drops the test's only reference. The tween must not keep the material alive itself, and
    // it ends on the next frame once the material is gone.
    mat.reset();
    Step(0.1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(ShortcutTest, DOKillStopsTheComponentsTweens) {
    auto a = engine::DOFade(scene.image, 0, 1);
    auto b = engine::DOFillAmount(scene.image, 1, 1);
    auto other = engine::DOFade(scene.group, 0, 1);
    // Passing true moves both image tweens to their end values before they stop, and the result is
    // the number of tweens stopped. The fade of the group goes on although it sits on the same
    // object, because the match is by component.
    EXPECT_EQ(engine::DOKill(scene.image, true), 2);
    EXPECT_FLOAT_EQ(scene.image->color().a, 0.0f);
    EXPECT_FLOAT_EQ(scene.image->fillAmount(), 1.0f);
    EXPECT_TRUE(other.IsActive());
}

TEST_F(ShortcutTest, DestroyingTheObjectEndsItsTweensQuietly) {
    int completed = 0;
    auto t = engine::DOAnchorPos(scene.rect, {100, 0}, 1).OnComplete([&] { ++completed; });
    Step(0.5);
    // Ending with the target is not completion: the tween stops halfway, and OnComplete must not
    // run for it.
    engine::GameObject::Destroy(scene.rect->gameObject());
    Step(0.5);
    Step(0.5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(ShortcutTest, NoTargetLogsAndGivesAnEmptyHandle) {
    engine::LogCapture log;
    // The calls chained onto an empty handle must do nothing, so that callers can write the usual
    // chain without checking the target first.
    auto t = engine::DOMove(nullptr, {1, 1, 0}, 1).SetEase(Ease::OutBack).OnComplete([] {});
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "DOMove: no target"));
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

TEST_F(ShortcutTest, RelativeMoveAddsToTheStart) {
    engine::DOLocalMoveX(scene.mover, 5, 1).SetRelative();
    // Moving the object after the tween was made but before the first frame shows that the start
    // is read when the tween begins: 2 + 5 = 7, not 5.
    scene.mover->SetLocalPosition({2, 0, 0});
    Step(1);
    EXPECT_FLOAT_EQ(scene.mover->localPosition().x, 7.0f);
}

}  // namespace
