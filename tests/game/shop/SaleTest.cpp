// Consigned items on the player: the shelf, the yearly sale with its fee, the saved terms, and the auction's
// losses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ShopConfig.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/home/HerbLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/SalePara.h"
#include "tests/game/character/GenerationTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace {

using Halvoran::EquipItemLogic;
using Halvoran::GameText;
using Halvoran::HerbLogic;
using Halvoran::ItemLogic;
using Halvoran::PlayerLogic;
using Halvoran::SalePara;
using Halvoran::TipPara;
using Halvoran::Config::ItemType;

constexpr const char* kFeeKey = "[PlayerLogic.Shop.858992ab8ba62ae1f725a01dd36d0d2b]";
constexpr const char* kLostKey = "[PlayerLogic.Shop.b27a8f33ef0b3a0e3f201a5dcdeca9e6]";

// The player starts without money, so the balance after a sale is exactly what the sale paid. The
// fee sits in the shared shop table and not on the player, which is why this fixture has to
// restore the table afterwards.
class SaleTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        table = Halvoran::ConfigDataMgr::GetShopConfig();
        ASSERT_NE(table, nullptr);
        // A copy of the rows, taken before SetFee can change them. Without it, a changed fee would
        // carry over into later tests.
        keptCredit = table->CreditDatas;
        player = MakePlayer(1, 0);
        player->SetMoney(0);
        toasts.Listen({"TipPanelShowTip"});
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp has failed, and then there is no table to
        // restore.
        if (table) table->CreditDatas = keptCredit;
        GenerationTest::TearDown();
    }
    // Changes the rate only for the player's current credit level, so the player must exist and
    // must not change level between this call and the sale.
    void SetFee(double rate) {
        for (auto& row : table->CreditDatas)
            if (row.Lv == player->CreditLv()) row.ServiceRate = rate;
    }
    std::shared_ptr<HerbLogic> Herb(float years = 10) {
        auto herb = std::make_shared<HerbLogic>();
        herb->SetHerbByYear(years);
        return herb;
    }
    // Puts an item in the bag and consigns it.
    std::shared_ptr<ItemLogic> Consign(std::shared_ptr<ItemLogic> item, double list, double reservation) {
        // The item has to be in the bag first, since consigning takes it from there to the shelf.
        // The first price is what the player asks, the second the most a buyer pays.
        EXPECT_TRUE(player->AddItem(item, false, false, false));
        player->DealSaleItem(item, true, SalePara(list, reservation));
        return item;
    }
    // Compares pointers, so another herb of the same kind does not count as this one.
    bool InBag(const std::shared_ptr<ItemLogic>& item) {
        for (const auto& [type, items] : player->GotItems())
            for (const auto& held : items)
                if (held == item) return true;
        return false;
    }

    std::shared_ptr<Halvoran::Config::ShopConfig> table;
    std::vector<Halvoran::Config::ShopCreditData> keptCredit;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<TipPara> toasts;
};

// The two herbs sit on either side of the limit: asking 50 against a buyer's 50 sells, asking 51
// does not. Setting the check year to -1 is what triggers the sale, and the countdown then starts
// again at 30.
TEST_F(SaleTest, OnlyItemsAskingNoMoreThanABuyerPaysSellAndTheToastNamesThem) {
    SetFee(0);
    auto cheap = Consign(Herb(), 50, 50);
    auto dear = Consign(Herb(20), 51, 50);
    EXPECT_FALSE(InBag(cheap)) << "a consigned item leaves the bag";
    player->SetSaleCheckYear(-1);
    EXPECT_DOUBLE_EQ(player->Money(), 50) << "asked exactly what a buyer pays: sold at that price";
    ASSERT_EQ(player->OnSaleItems().size(), 1u);
    EXPECT_EQ(player->OnSaleItems()[0].first, dear) << "asked 1 above: never sells";
    EXPECT_FLOAT_EQ(player->SaleCheckYear(), 30);
    ASSERT_EQ(toasts.size(), 1u);
    const std::string& text = toasts.back().info;
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the text begins with the sale line.
    EXPECT_EQ(text.rfind(PlayerLogic::GetSaledItemInfoHelp(cheap->Name(), 50), 0), 0u) << text;
    EXPECT_EQ(text.find("\xEF\xBC\x8C"), std::string::npos) << "one item, no comma: " << text;
    EXPECT_EQ(text.find(GameText::GS(kFeeKey)), std::string::npos) << "no fee, no fee line";
}

// Both herbs sell at their asking price, 100 + 51 = 151, and a fee of 10 percent leaves 135.9. The
// toast shows that exact amount, while the balance becomes 136.
TEST_F(SaleTest, TheCreditLevelsFeeIsTakenAndShownWithOneDecimal) {
    SetFee(10);
    Consign(Herb(), 100, 100);
    Consign(Herb(20), 51, 51);
    const std::string text = player->CheckItemSaleState();
    EXPECT_NE(text.find(GameText::GS("[PlayerLogic.Shop.b26788680877e2dbc7bfe2763f315fd9]") +
                        Halvoran::GameMgr::GetValueChineseString(135.9, true, 2)),
              std::string::npos)
        << text;
    EXPECT_DOUBLE_EQ(player->Money(), 136) << "money is held in whole coins, rounded up";
    EXPECT_NE(text.find(GameText::GS(kFeeKey) + "10.0%"), std::string::npos) << text;
    EXPECT_NE(text.find("\xEF\xBC\x8C"), std::string::npos) << "two items, one comma: " << text;

    // Without the clamp, a rate of 250 would turn 1000 into a loss of 1500. At 100 percent the
    // payout is 0 and the balance stays at 136.
    SetFee(250);
    Consign(Herb(), 1000, 1000);
    player->CheckItemSaleState();
    EXPECT_DOUBLE_EQ(player->Money(), 136) << "a fee above 100 is clamped: nothing is received";
}

// An asking price of 1 stands for no price given, so the sale draws one from 1 to the buyer's 300
// instead of selling for a single coin.
TEST_F(SaleTest, AnEmptyPriceSellsBetweenOneAndTheReservationAndASeedReplaysIt) {
    SetFee(0);
    auto sell = [&](uint32_t seed) {
        player->SetMoney(0);
        Consign(Herb(), 1, 300);
        // Seeded after consigning, so random draws made while the herb is created cannot shift the
        // price. The money is reset on each run, so the result is this sale alone.
        engine::Random::InitState(seed);
        player->CheckItemSaleState();
        return player->Money();
    };
    const double first = sell(7);
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 300);
    EXPECT_DOUBLE_EQ(sell(7), first) << "the same seed sells at the same price";
}

// Both pieces come from the same data and differ only in their prices and in what happens to them.
// Taking one off the shelf needs no prices and leaves its count at 1, while the sale sets the
// other's count to 0.
TEST_F(SaleTest, TakingAnItemOffReturnsItUnchangedAndASoldEquipmentIsAbandoned) {
    auto data = Halvoran::ConfigDataMgr::GetRandEquipData();
    ASSERT_NE(data, nullptr);
    auto kept = std::make_shared<EquipItemLogic>();
    kept->Init(*data);
    auto sold = std::make_shared<EquipItemLogic>();
    sold->Init(*data);
    Consign(kept, 5, 1);
    Consign(sold, 1, 5);
    player->DealSaleItem(kept, false);
    EXPECT_TRUE(InBag(kept));
    EXPECT_EQ(kept->Count(), 1) << "taken off, not abandoned";
    player->CheckItemSaleState();
    EXPECT_EQ(sold->Count(), 0) << "a sold piece of equipment is abandoned";
    EXPECT_FALSE(InBag(sold));
    EXPECT_TRUE(player->OnSaleItems().empty());
}

// With an empty shelf the 12 years stand still. Once a herb is on sale, 12 - 5 = 7 sells nothing
// yet, and the next 8 years pass the end, which sells the herb and restarts the countdown at 30.
TEST_F(SaleTest, TheCountDownRunsOnlyWithItemsOnSaleAndSellsAtItsEnd) {
    player->SetSaleCheckYear(12);
    player->RefreshSaleCheckYear(20);
    EXPECT_FLOAT_EQ(player->SaleCheckYear(), 12) << "nothing on sale: unchanged";
    Consign(Herb(), 1, 10);
    player->RefreshSaleCheckYear(5);
    EXPECT_FLOAT_EQ(player->SaleCheckYear(), 7);
    EXPECT_EQ(player->OnSaleItems().size(), 1u);
    player->RefreshSaleCheckYear(8);
    EXPECT_FLOAT_EQ(player->SaleCheckYear(), 30);
    EXPECT_TRUE(player->OnSaleItems().empty());
    EXPECT_GT(player->Money(), 0);
}

// The two prices differ, so a load that swapped them or dropped one would be noticed.
TEST_F(SaleTest, BothPricesSurviveASaveSoALoadedShelfDoesNotSellForNothing) {
    SetFee(0);
    auto herb = Consign(Herb(), 400, 800);
    std::string error;
    auto bytes = engine::save::Write(player, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    auto back = engine::save::Read<PlayerLogic>(bytes, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->OnSaleItems().size(), 1u);
    ASSERT_TRUE(back->OnSaleItems()[0].second);
    EXPECT_DOUBLE_EQ(back->OnSaleItems()[0].second->ListPrice(), 400);
    EXPECT_DOUBLE_EQ(back->OnSaleItems()[0].second->ReservationPrice(), 800);
}

TEST_F(SaleTest, TheAuctionsLossTakesOnlyMarkedItemsAndSaysNothingWhenNoneIsLost) {
    auto plain = Herb();
    ASSERT_TRUE(player->AddItem(plain, false, false, false));
    EXPECT_EQ(player->LoseItemFromAuctionItems(), "");
    EXPECT_TRUE(toasts.empty()) << "nothing lost, no toast";
    EXPECT_TRUE(InBag(plain));

    std::vector<std::shared_ptr<HerbLogic>> won;
    // All three herbs carry the auction mark and have different names, while the unmarked herb
    // from before stays in the bag to show that it is passed over.
    for (int i = 0; i < 3; ++i) {
        won.push_back(Herb(10.0f + static_cast<float>(i)));
        won.back()->SetName("灵草" + std::to_string(i));
        won.back()->SetIsNewGetFromAuction(true);
        ASSERT_TRUE(player->AddItem(won.back(), false, false, false));
    }
    const std::string text = player->LoseItemFromAuctionItems();
    int lost = 0;
    // The loss takes one or two items, working back from the end of the list. With three marked
    // herbs the last one therefore always goes and the first always stays, whatever the draw.
    for (const auto& item : won) lost += InBag(item) ? 0 : 1;
    EXPECT_GE(lost, 1);
    EXPECT_LE(lost, 2);
    EXPECT_FALSE(InBag(won.back())) << "the list is searched from its end";
    EXPECT_TRUE(InBag(won.front())) << "at most two go";
    EXPECT_TRUE(InBag(plain));
    EXPECT_EQ(text.rfind(GameText::GS(kLostKey), 0), 0u) << text;
    EXPECT_NE(text.back(), ',') << "no trailing separator: " << text;
}

// The same id under another type is a different item: having got herb 1 says nothing about elixir
// 1.
TEST_F(SaleTest, AnItemGotInThisLifeIsKnownByTypeAndId) {
    EXPECT_FALSE(player->JudgeItemHasGot(ItemType::Herb, 1));
    player->RefreshGotItem(ItemType::Herb, 1);
    EXPECT_TRUE(player->JudgeItemHasGot(ItemType::Herb, 1));
    EXPECT_FALSE(player->JudgeItemHasGot(ItemType::Elixir, 1));
}

// A cool-down already at 0 must stay there and not sink to -30.
TEST_F(SaleTest, TheAuctionCoolDownCountsDownOnlyWhileItRuns) {
    player->SetAuctionCD(100);
    player->RefreshAuctionCD(30);
    EXPECT_FLOAT_EQ(player->AuctionCD(), 70);
    player->SetAuctionCD(0);
    player->RefreshAuctionCD(30);
    EXPECT_FLOAT_EQ(player->AuctionCD(), 0);
}

}  // namespace
