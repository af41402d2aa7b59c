/*
 * Checks which UI objects the event system reports under a screen point, and in what order. The
 * tests build canvases, images and text with helpers from the fixture's base, turn a position
 * measured from the canvas centre into a screen point with ScreenAt, and compare what Hits returns
 * with the expected names or count. Most tests then change a property and cast again, so the later
 * expectations depend on the state left by the lines before them and cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

class RaycastTest : public ui_test::UiTest {
protected:
    // Names of what is under a point, top first.
    static std::vector<std::string> Hits(Vector2 screen) {
        // Reducing hits to names keeps their order, so comparing two lists checks both membership
        // and stacking. Object names within one test must differ, or a wrong hit could pass for
        // the right one.
        std::vector<std::string> out;
        for (auto& r : EventSystem::RaycastAll(screen)) out.push_back(r.gameObject->name());
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(RaycastTest, TopCanvasFirstThenLaterSiblingsFirst) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 10);
    // The images share one centre and differ in size, so the distance from the centre decides
    // which are hit. At x = 175 only LowBack, reaching 200, is left: HighPanel ends at 150,
    // LowFront at 100 and LowChild at 50.
    MakeImage("LowBack", low->gameObject(), {0, 0}, {400, 400});
    Image* front = MakeImage("LowFront", low->gameObject(), {0, 0}, {200, 200});
    MakeImage("LowChild", front->gameObject(), {0, 0}, {100, 100});
    MakeImage("HighPanel", high->gameObject(), {0, 0}, {300, 300});
    EXPECT_EQ(Hits(ScreenAt({0, 0})), (Names{"HighPanel", "LowChild", "LowFront", "LowBack"}));
    EXPECT_EQ(Hits(ScreenAt({175, 0})), (Names{"LowBack"}));
    // Order -1 puts this canvas below Low's 0, so its panel drops from first to last although
    // nothing moved.
    high->SetSortingOrder(-1);
    EXPECT_EQ(Hits(ScreenAt({0, 0})).back(), "HighPanel");
    auto top = EventSystem::Raycast(ScreenAt({0, 0}));
    EXPECT_EQ(top.gameObject->name(), "LowChild");
    EXPECT_EQ(top.canvas, low);
}

TEST_F(RaycastTest, NestedOverrideCanvasSortsOnItsOwn) {
    Canvas* root = MakeCanvas("Root", 0);
    Canvas* other = MakeCanvas("Other", 5);
    // Popup is a child of Root but sorts by its own order 10, above Other's 5. Once the override
    // is off it falls back to Root's 0 and to sibling order, where RootImage, added later, lies
    // over it.
    Canvas* popup = MakeCanvas("Popup", 10, root->gameObject());
    MakeImage("PopupImage", popup->gameObject(), {0, 0}, {100, 100});
    MakeImage("RootImage", root->gameObject(), {0, 0}, {100, 100});  // later sibling, but lower canvas
    MakeImage("OtherImage", other->gameObject(), {0, 0}, {100, 100});
    EXPECT_EQ(Hits(ScreenAt({0, 0})), (Names{"PopupImage", "OtherImage", "RootImage"}));
    popup->SetOverrideSorting(false);  // now drawn inline in the root canvas
    EXPECT_EQ(Hits(ScreenAt({0, 0})), (Names{"OtherImage", "RootImage", "PopupImage"}));
}

TEST_F(RaycastTest, GroupsTargetsInactiveObjectsAndMasksFilterHits) {
    Canvas* c = MakeCanvas("Root");
    Image* shield = MakeImage("Shield", c->gameObject(), {0, 0}, {300, 300});
    Image* hidden = MakeImage("Hidden", c->gameObject(), {0, 0}, {300, 300});
    Image* label = MakeImage("Label", c->gameObject(), {0, 0}, {300, 300});
    auto* group = shield->gameObject()->AddComponent<CanvasGroup>();
    hidden->gameObject()->SetActive(false);
    label->SetRaycastTarget(false);
    group->SetBlocksRaycasts(false);
    // Three different reasons empty the list here: Shield's group lets rays through, Hidden is
    // inactive, and Label is no raycast target. Label stays that way to the end, so it is missing
    // from the later lists too.
    EXPECT_TRUE(Hits(ScreenAt({0, 0})).empty());
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);  // not interactable still blocks
    EXPECT_EQ(Hits(ScreenAt({0, 0})), (Names{"Shield"}));
    hidden->gameObject()->SetActive(true);
    hidden->SetEnabled(false);
    EXPECT_EQ(Hits(ScreenAt({0, 0})), (Names{"Shield"}));

    // A transparent image still catches the pointer (an invisible hit area).
    hidden->SetEnabled(true);
    hidden->SetAlpha(0);
    EXPECT_EQ(Hits(ScreenAt({0, 0})), (Names{"Hidden", "Shield"}));

    // A child group that ignores its parents can block again below a non-blocking group.
    group->SetBlocksRaycasts(false);
    Image* inner = MakeImage("Inner", shield->gameObject(), {0, 0}, {50, 50});
    auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    // Shield itself is gone because its group no longer blocks, yet Inner, its child, is hit
    // through its own group. Hidden comes first as it is a later sibling of Shield and so lies
    // over Shield's whole subtree.
    EXPECT_EQ(Hits(ScreenAt({0, 0})), (Names{"Hidden", "Inner"}));
}

TEST_F(RaycastTest, RectMaskClipsDescendants) {
    Canvas* c = MakeCanvas("Root");
    Image* viewport = MakeImage("Viewport", c->gameObject(), {0, 0}, {200, 200});
    viewport->gameObject()->AddComponent<RectMask2D>();
    MakeImage("Row", viewport->gameObject(), {0, 80}, {200, 100});  // 30..130: partly above the viewport
    // The viewport spans -100 to 100, so y = 120 is inside Row but clipped, while y = 90 is inside
    // both. With the mask disabled, 120 hits Row alone, as the viewport's own rect still ends at
    // 100.
    EXPECT_TRUE(Hits(ScreenAt({0, 120})).empty());
    EXPECT_EQ(Hits(ScreenAt({0, 90})), (Names{"Row", "Viewport"}));
    viewport->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(Hits(ScreenAt({0, 120})), (Names{"Row"}));
}

TEST_F(RaycastTest, AlphaThresholdHitsOnlyOpaqueTexels) {
    // Left half opaque, right half clear.
    auto tex = std::make_shared<Texture2D>(4, 4, Color::Clear());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) tex->SetPixel(x, y, Color::White());
    Canvas* c = MakeCanvas("Root");
    Image* img = MakeImage("Shape", c->gameObject(), {0, 0}, {400, 400});
    img->SetSprite(Sprite::FromTexture(tex));
    // Four texels over 400 units make each 100 wide: x = 150 falls in the clear column 3 and x =
    // -150 in the opaque column 0.
    EXPECT_EQ(Hits(ScreenAt({150, 0})).size(), 1u);  // no threshold: the whole rect
    img->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_EQ(Hits(ScreenAt({-150, 0})).size(), 1u);
    EXPECT_TRUE(Hits(ScreenAt({150, 0})).empty());
    img->SetSprite(nullptr);  // a flat colour is solid
    EXPECT_EQ(Hits(ScreenAt({150, 0})).size(), 1u);
}

TEST_F(RaycastTest, RotatedAndScaledTargets) {
    Canvas* c = MakeCanvas("Root");
    Image* bar = MakeImage("Bar", c->gameObject(), {0, 0}, {400, 20});
    // After a quarter turn the bar covers x -10 to 10 and y -200 to 200. The scale works on the
    // bar's own axes, so halving x shortens the now vertical length to -100 to 100 and y = 150
    // misses.
    Rt(bar)->SetLocalEulerZ(90);
    EXPECT_TRUE(Hits(ScreenAt({150, 0})).empty());
    EXPECT_EQ(Hits(ScreenAt({0, 150})), (Names{"Bar"}));
    Rt(bar)->SetLocalScale({0.5f, 1, 1});
    EXPECT_TRUE(Hits(ScreenAt({0, 150})).empty());
    Rt(bar)->SetLocalScale({0, 0, 1});  // collapsed: never hit, never a crash
    EXPECT_TRUE(Hits(ScreenAt({0, 0})).empty());
}

TEST_F(RaycastTest, TextIsARaycastTargetToo) {
    Canvas* c = MakeCanvas("Root");
    GameObject* go = CreateUIObject("Caption", c->gameObject());
    go->AddComponent<Text>()->SetText("hello");
    EXPECT_EQ(Hits(ScreenAt({0, 0})), (Names{"Caption"}));
}

}  // namespace
