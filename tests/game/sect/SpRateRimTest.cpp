// The stand-point badge: the stand point's word, its share and the colour of both by stand point, over the
// rim named after the stand point.
#include <gtest/gtest.h>

#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/game/HtmlColor.h"
#include "game/items/ItemEnum.h"
#include "game/sect/SpRateRim.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace {

using Halvoran::HtmlColor;
using Halvoran::ItemEnum;
using Halvoran::SpRateRim;
using Halvoran::Config::StandPoint;

class SpRateRimTest : public game_test_support::GameTest {};

TEST_F(SpRateRimTest, ShowsTheStandPointAndItsShareInItsColour) {
    // The badge is assembled by hand instead of from a template. The named children and their
    // components must exist before Init, which has to leave the text and rim fields set.
    engine::GameObject* go = engine::CreateUIObject("SPRateRim");
    engine::CreateUIObject("SpRim", go)->AddComponent<engine::Image>();
    engine::CreateUIObject("StandPoint", go)->AddComponent<engine::Text>();
    engine::CreateUIObject("RatePercent", go)->AddComponent<engine::Text>();
    auto* rim = go->AddComponent<SpRateRim>();
    rim->Init();
    ASSERT_NE(rim->txtRatePercent, nullptr);
    ASSERT_NE(rim->imgSpRim, nullptr);
    struct Case {
        StandPoint sp;
        int rate;
        const char *percent, *color, *sprite;
    };
    // The shares include both ends, 0 and 100, so a zero share must still be written as "0%" and
    // not left blank.
    const Case cases[] = {{StandPoint::Justice, 33, "33%", "#A0DEF6", "JusticeRateRim"},
                          {StandPoint::Normal, 0, "0%", "#FFFFFF", "NormalRateRim"},
                          {StandPoint::Evil, 100, "100%", "#D74947", "EvilRateRim"}};
    // One badge is reused for all cases, so SetInfo has to replace the word, share and colour left
    // by the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        rim->SetInfo(c.sp, c.rate);
        EXPECT_EQ(rim->txtRatePercent->text(), c.percent);
        EXPECT_EQ(rim->txtStandPoint->text(), ItemEnum::GetStandPointLv(c.sp));
        EXPECT_EQ(rim->txtRatePercent->color(), HtmlColor::Get(c.color));
        EXPECT_EQ(rim->txtStandPoint->color(), HtmlColor::Get(c.color));
        // This checks the sprite name chosen for the stand point, not the picture that the rim
        // image ends up with.
        EXPECT_EQ(SpRateRim::RimSpriteOf(c.sp), c.sprite);
    }
}

}  // namespace
