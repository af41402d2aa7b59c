/*
 * Checks the goods an NPC offers for trade: how often a new one has any, of which kinds, and how
 * the cool-down and death hold them back. The first test is statistical and compares a count over
 * 600 new NPCs with a share worked out from the loaded table. The second drives one NPC by hand
 * through its cool-down and its death. Null goods mean that nothing is offered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/TransactionItemConfig.h"
#include "config/tables/TransactionItemData.h"
#include "game/character/NpcLogic.h"
#include "game/items/ItemLogic.h"
#include "tests/game/character/GenerationTestFixture.h"

using namespace Halvoran;
using Config::ItemType;

TEST_F(GenerationTest, ANewNpcOffersGoodsEightyFourRollsInAHundred) {
    const int n = 600;
    int offering = 0;
    for (int i = 0; i < n; ++i) {
        auto npc = NpcLogic::New();
        float cd = npc->TransactionItemRefreshCD();
        ASSERT_GE(cd, 100);
        ASSERT_LE(cd, 249);
        // The cool-down is kept as a float but is rolled in whole numbers.
        ASSERT_EQ(cd, std::floor(cd));
        const auto& goods = npc->TransactionItem();
        if (!goods) continue;
        ++offering;
        ItemType t = goods->Type();
        EXPECT_TRUE(t == ItemType::Herb || t == ItemType::Elixir || t == ItemType::Equip)
            << static_cast<int>(t);
        EXPECT_EQ(goods->Belongs(), ItemBelongCharacter::NPC);
    }
    // 84 rolls in 100 offer goods, of the kinds that are offered (the shipped table also lists arts,
    // which are not); the bounds leave about five standard deviations.
    auto table = ConfigDataMgr::GetTransactionItemConfig();
    ASSERT_TRUE(table && !table->BaseItemList.empty());
    double offered = 0, all = 0;
    for (const auto& part : table->BaseItemList.front()->Parts) {
        all += part.Rate;
        ItemType t = part.TransactionItemType;
        if (t == ItemType::Herb || t == ItemType::Elixir || t == ItemType::Equip) offered += part.Rate;
    }
    // If every rate belonged to an offered kind this would be 600 * 0.84 = 504; the margin is
    // 0.085 * 600 = 51, so 454 to 554 offers would pass.
    const double expected = n * 0.84 * offered / all;
    EXPECT_GT(offering, expected - 0.085 * n) << expected;
    EXPECT_LT(offering, expected + 0.085 * n) << expected;
}

TEST_F(GenerationTest, TradeGoodsWaitForTheCoolDownAndTheDeadOfferNothing) {
    auto npc = NpcLogic::New();
    // A single refresh may roll nothing, so it is repeated, with the cool-down set to 0 each time
    // to let the next refresh roll again.
    for (int i = 0; i < 50 && !npc->TransactionItem(); ++i) {
        npc->SetTransactionItemRefreshCD(0);
        npc->RefreshTransactionItem(1);
    }
    ASSERT_TRUE(npc->TransactionItem());
    auto held = npc->TransactionItem();
    npc->SetTransactionItemRefreshCD(30);
    npc->RefreshTransactionItem(10);
    EXPECT_EQ(npc->TransactionItem(), held) << "the cool-down has not run out";
    EXPECT_FLOAT_EQ(npc->TransactionItemRefreshCD(), 20);

    npc->SetIsDead(true);
    // Even goods set by hand do not show on a dead NPC.
    npc->SetTransactionItem(held);
    EXPECT_FALSE(npc->TransactionItem()) << "the dead offer nothing";
    npc->SetTransactionItemRefreshCD(0);
    npc->RefreshTransactionItem(1);
    EXPECT_FALSE(npc->TransactionItem());
    // The cool-down starts over although the dead NPC gets no goods.
    EXPECT_GE(npc->TransactionItemRefreshCD(), 100);
}
