// The event-buff tooltip: the side it opens to and the text it shows for each kind of buff.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/character/BuffInfo.h"
#include "game/character/BuffLogic.h"
#include "game/events/EventBuffUI.h"
#include "game/events/SacrificeBuffLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace character_tests {
namespace {

using Halvoran::BuffInfo;
using Halvoran::EventBuffUI;

// Builds a small UI tree by hand: Screen holds the tooltip and the icon side by side, and the
// tooltip holds InfoBkg with Desc inside it.
class BuffInfoTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        screen = engine::CreateUIObject("Screen");
        engine::GameObject* tip = engine::CreateUIObject("BuffInfo", screen);
        engine::GameObject* bkg = engine::CreateUIObject("InfoBkg", tip);
        engine::CreateUIObject("Desc", bkg)->AddComponent<engine::Text>();
        // The tooltip starts closed, so a test that finds it active knows that Show opened it.
        tip->SetActive(false);
        info = tip->AddComponent<BuffInfo>();
        info->Init();
        icon = engine::CreateUIObject("Icon", screen)->AddComponent<EventBuffUI>();
    }
    void PlaceIcon(float x, float y) {
        engine::RectTransform::Of(icon->gameObject())->SetAnchoredPosition({x, y});
    }
    engine::Vector3 BoxAt() const { return info->infoBkg->localPosition(); }

    engine::GameObject* screen = nullptr;
    BuffInfo* info = nullptr;
    EventBuffUI* icon = nullptr;
};

TEST_F(BuffInfoTest, TheBoxOpensTowardsTheMiddleAndAnIconAtZeroOpensRight) {
    struct Case {
        float iconX;
        float boxX;
    };
    // The box lands 300 units from the icon, towards the middle: 250 - 300 = -50 and -250 + 300 =
    // 50. An x of exactly 0 goes with the left half and gives 0 + 300, while 0.5 already opens
    // left at 0.5 - 300 = -299.5.
    for (const Case& c : {Case{0, 300}, Case{250, -50}, Case{0.5f, -299.5f}, Case{-250, 50}}) {
        SCOPED_TRACE(c.iconX);
        PlaceIcon(c.iconX, 120);
        info->Show(icon);
        EXPECT_NEAR(BoxAt().x, c.boxX, 1e-3);
        EXPECT_NEAR(BoxAt().y, 120, 1e-3) << "level with the icon";
    }
}

TEST_F(BuffInfoTest, AnOfferingBuffShowsItsDescriptionAndAnyOtherBuffTheGeneralText) {
    auto offering = std::make_shared<Halvoran::SacrificeBuffLogic>();
    offering->SetDesc("灵气加持，修炼速度提升");
    icon->SetCurBuffLogic(offering);
    info->Show(icon);
    EXPECT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->txtDesc->text(), "灵气加持，修炼速度提升");

    // The second entry is a null pointer, so an icon without a buff must give the same general
    // text as a plain BuffLogic. The offering's text is still on the label here, so the first pass
    // also proves that Show replaces it.
    for (auto other : {std::make_shared<Halvoran::BuffLogic>(), std::shared_ptr<Halvoran::BuffLogic>()}) {
        icon->SetCurBuffLogic(other);
        info->Show(icon);
        // Looks for the key inside the text, so whatever surrounds it does not matter.
        EXPECT_NE(info->txtDesc->text().find(BuffInfo::kNoDescKey), std::string::npos)
            << info->txtDesc->text();
    }
}

TEST_F(BuffInfoTest, HidingClosesTheTooltipAndItOpensAgainOnTheNextPress) {
    info->Show(icon);
    info->Hide();
    EXPECT_FALSE(info->gameObject()->activeSelf());
    info->Show(icon);
    EXPECT_TRUE(info->gameObject()->activeSelf());
}

}  // namespace
}  // namespace character_tests
