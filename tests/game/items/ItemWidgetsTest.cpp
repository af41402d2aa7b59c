// The small item widgets: the saved-equipment icon fed an item, the equipment icon and the carousel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/GameSpeed.h"
#include "framework/utilities/motion/SaveSEquip.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/EquipItemUI.h"
#include "game/items/EquipMove.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

class ItemWidgetsTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Tween::Reset();
    }
    void TearDown() override {
        engine::Tween::Reset();
        GameTest::TearDown();
    }
    static std::shared_ptr<engine::Sprite> NewSprite() {
        return engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(4, 4));
    }
};

TEST_F(ItemWidgetsTest, SaveSEquipShowsTheIconOfAnItemGivenByValueOrPointer) {
    auto* root = engine::CreateUIObject("SEquip");
    auto* icon = engine::CreateUIObject("Icon", root)->AddComponent<engine::Image>();
    auto* widget = root->AddComponent<SaveSEquip>();
    widget->Init();
    auto equip = std::make_shared<EquipItemLogic>();
    auto first = NewSprite();
    equip->SetIcon(first);
    widget->RefreshInfo(*equip);
    EXPECT_EQ(icon->sprite(), first);

    auto second = NewSprite();
    equip->SetIcon(second);
    widget->RefreshInfo(equip);
    EXPECT_EQ(icon->sprite(), second);
    widget->RefreshInfo(std::shared_ptr<ItemLogic>());
    EXPECT_EQ(icon->sprite(), second);
}

TEST_F(ItemWidgetsTest, EquipItemUIShowsItsPieceOnItsOwnImage) {
    auto* object = engine::CreateUIObject("Equip");
    auto* image = object->AddComponent<engine::Image>();
    auto* widget = object->AddComponent<EquipItemUI>();
    auto equip = std::make_shared<EquipItemLogic>();
    auto sprite = NewSprite();
    equip->SetIcon(sprite);
    widget->Init(equip);
    EXPECT_EQ(widget->equipLogic, equip);
    EXPECT_EQ(image->sprite(), sprite);
}

TEST_F(ItemWidgetsTest, EquipMoveSwingsRightInFrontLeftBehindAndBackEveryTwoSeconds) {
    auto* parent = engine::GameObject::Create("Row");
    engine::GameObject::Create("Other", parent);
    auto* piece = engine::GameObject::Create("Piece", parent);
    engine::GameObject::Create("Last", parent);
    piece->AddComponent<EquipMove>();
    struct Step {
        int frames;
        float x;
        float y;
        bool behind;
    };
    // Frames of 1/16 s, exact in binary: right in front by 0.5 s (then behind), left by 1.5 s (then in
    // front), back in the middle at 2 s, when the next round has just begun.
    const std::vector<Step> steps = {
        {8, 120, 60, true},      {8, 0, 30, true},       {8, -120, 0, false},
        {7, -15, 26.25f, false}, {1, 15, 33.75f, false},
    };
    for (const Step& s : steps) {
        Frames(s.frames, 1.0 / 16);
        engine::Vector3 at = piece->transform()->localPosition();
        EXPECT_NEAR(at.x, s.x, 1e-3) << s.frames;
        EXPECT_NEAR(at.y, s.y, 1e-3) << s.frames;
        EXPECT_EQ(piece->GetSiblingIndex(), s.behind ? 0 : parent->childCount() - 1) << s.frames;
    }
    // It goes on; a real-time wait ends on a frame, so later rounds may start a frame late.
    Frames(15, 1.0 / 16);
    EXPECT_EQ(piece->GetSiblingIndex(), 0);
    Frames(12, 1.0 / 16);
    EXPECT_EQ(piece->GetSiblingIndex(), parent->childCount() - 1);
    EXPECT_NEAR(piece->transform()->localPosition().x, -75, 15.5);
    // Hidden, it stops where it is.
    piece->SetActive(false);
    engine::Vector3 stopped = piece->transform()->localPosition();
    Frames(40, 1.0 / 16);
    EXPECT_EQ(piece->transform()->localPosition().x, stopped.x);
}

}  // namespace
}  // namespace Halvoran
