// The won archery game's grant: the prize into a bag with room, and the event ended for good.
#include <gtest/gtest.h>

#include "config/model/ConfigEnums.h"
#include "game/archery/ArcheryPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/player/LifeTestFixture.h"

namespace {

TEST_F(LifeTest, AWonArcheryGameGivesThePrizeAndEndsTheEvent) {
    messages.Listen({"ChangePanelRefreshArcheryEnter", "MainWndChangeEnv"});
    auto player = NewLife();
    player->SetHasTriggerArchery(true);
    ASSERT_TRUE(player->JudgeHasEnoughSlot(1));
    Halvoran::ArcheryPanelNS::ArcheryEndPanelUIGroup::GrantWin();
    EXPECT_EQ(player->GetItemCountById(Halvoran::Config::ItemType::Equip, 104), 1);
    EXPECT_TRUE(player->HasFinishedArcheryEvent());
    EXPECT_EQ(Posted("ChangePanelRefreshArcheryEnter"), 1);
    EXPECT_EQ(Posted("MainWndChangeEnv"), 1);
}

}  // namespace
