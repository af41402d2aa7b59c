// The practice-level badge: its bands, its colours, and the level names it shows within the player's
// cloud level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/game/HtmlColor.h"
#include "game/cultivation/LvIconInfo.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTables.h"
#include "tests/support/TestSupport.h"

namespace {

using Halvoran::ConfigDataMgr;
using Halvoran::LvIconInfo;
using Halvoran::PlayerLogic;

// Builds a bare badge in code, without a template, and checks the colours and names it takes from
// a level number. The band lookups are static and need no badge, while colouring and naming write
// to the badge's text. Names also depend on the current player, whom the fixture installs before
// the badge is made.
class LvIconInfoTest : public game_test_support::GameTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }
    void SetUp() override {
        GameTest::SetUp();
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        engine::GameObject* go = engine::CreateUIObject("LvIcon");
        go->AddComponent<engine::Image>();
        // The text sits on a child named LvInfo, and Init runs after the image and this child are
        // in place; the tests then reach the text as txtLvInfo.
        engine::CreateUIObject("LvInfo", go)->AddComponent<engine::Text>();
        badge = go->AddComponent<LvIconInfo>();
        badge->Init();
    }

    std::shared_ptr<PlayerLogic> player;
    LvIconInfo* badge = nullptr;
};

TEST_F(LvIconInfoTest, LevelsFallIntoFourBandsWithTheirColours) {
    struct Case {
        int lv, band;
        const char* color;
    };
    // Bands are three levels wide and held to 0 through 3. The cases take the edges: 2 and 3 fall
    // on either side of the first border, -1 is held to band 0, and 40, which would be far past
    // the end, to band 3.
    const Case cases[] = {{-1, 0, "#EFF9FF"}, {2, 0, "#EFF9FF"}, {3, 1, "#E9E1FB"}, {5, 1, "#E9E1FB"},
                          {6, 2, "#FDF2D2"},  {8, 2, "#FDF2D2"}, {9, 3, "#FBD9D3"}, {40, 3, "#FBD9D3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(LvIconInfo::GetLvIconNumByLv(c.lv), c.band);
        EXPECT_EQ(LvIconInfo::GetLvIconName(c.lv), "LvIcon_" + std::to_string(c.band));
        badge->SetLvColorByLv(c.lv);
        EXPECT_EQ(badge->txtLvInfo->color(), Halvoran::HtmlColor::Get(c.color));
    }
}

TEST_F(LvIconInfoTest, EveryOutlineOnTheTextTakesTheBandsOutlineColour) {
    engine::GameObject* text = badge->txtLvInfo->gameObject();
    // Two outlines on one object show that the colour reaches both and not just the first
    // component found.
    auto* inner = text->AddComponent<engine::Outline>();
    auto* outer = text->AddComponent<engine::Outline>();
    // One level from each band: 1, 4, 7 and 12 fall in bands 0, 1, 2 and 3.
    const std::pair<int, const char*> cases[] = {
        {1, "#002140"}, {4, "#32153F"}, {7, "#32150C"}, {12, "#4D0E0F"}};
    for (const auto& [lv, color] : cases) {
        SCOPED_TRACE(lv);
        badge->SetLvColorByLv(lv);
        EXPECT_EQ(inner->effectColor(), Halvoran::HtmlColor::Get(color));
        EXPECT_EQ(outer->effectColor(), Halvoran::HtmlColor::Get(color));
    }
}

TEST_F(LvIconInfoTest, TheNameIsTheLevelsWithinThePlayersCloudLevel) {
    const int count = ConfigDataMgr::GetPracticeLvNameCount();
    player->SetCloudLv(1);
    badge->RefreshInfo(2);
    EXPECT_EQ(badge->txtLvInfo->text(), ConfigDataMgr::GetPracticeLvNameByLv(2, 1));
    // The same level has another name at cloud level 0, so this shows that the badge took the
    // cloud level from the player; RefreshInfo is given the level alone.
    EXPECT_NE(badge->txtLvInfo->text(), ConfigDataMgr::GetPracticeLvNameByLv(2, 0));
    // Names run from 0 to count - 1, so a level past the end must be held to the last one.
    badge->RefreshInfo(count + 5);
    EXPECT_EQ(badge->txtLvInfo->text(), ConfigDataMgr::GetPracticeLvNameByLv(count - 1, 1))
        << "the last name";
}

}  // namespace
