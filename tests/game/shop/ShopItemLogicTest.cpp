// Rolling, pricing, describing and buying shop goods, and the purchase counts on the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FishShopItemData.h"
#include "config/tables/ShopConfig.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/items/ItemEnum.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectLogic.h"
#include "game/shop/ShopItemLogic.h"
#include "game/shop/ShopPanel.h"
#include "tests/game/character/GenerationTestFixture.h"

namespace {

using Halvoran::PlayerLogic;
using Halvoran::ShopItemLogic;
using Halvoran::ShopPanel;
using Halvoran::Config::ItemQuality;
using Halvoran::Config::ItemType;
using Halvoran::Config::ShopItemQuality;
using Halvoran::Config::ShopType;

// Rolls goods against the shipped shop table, which tests edit in place to make an outcome
// certain. Whatever they change in the rows or the equipment prices is put back afterwards.
class ShopGoodsTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        table = Halvoran::ConfigDataMgr::GetShopConfig();
        ASSERT_NE(table, nullptr);
        // Full copies and not references, as the table is shared by the whole program and would
        // carry one test's edits into the next.
        keptDatas = table->Datas;
        keptEquipCost = table->EquipCost;
        player = MakePlayer(1, 0);
        shopMessages.Listen({"ShopPanelLogicRemoveItemUI"});
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped at its assertion. Without a table no copies were
        // taken, so there is nothing to restore.
        if (table) {
            table->Datas = keptDatas;
            table->EquipCost = keptEquipCost;
        }
        GenerationTest::TearDown();
    }

    // The shipped part of a grade and type, changed in place for one test.
    Halvoran::Config::ShopItemPart& Part(ShopItemQuality grade, ItemType type) {
        for (auto& row : table->Datas)
            if (row.ShopItemQuality == grade)
                for (auto& part : row.Parts)
                    if (part.ShopItemType == type) return part;
        // The failure is recorded without stopping the test, and the first part is returned
        // because a reference must refer to something.
        ADD_FAILURE() << "no shipped part";
        return table->Datas.front().Parts.front();
    }

    std::shared_ptr<ShopItemLogic> Roll(ItemType type, ShopType shop,
                                        ShopItemQuality grade = ShopItemQuality::Third) {
        auto entry = std::make_shared<ShopItemLogic>();
        // Checked without ending the test, since this function returns a value. The trailing 0 is
        // the same for every roll made here.
        EXPECT_TRUE(entry->Init(type, grade, shop, 0));
        return entry;
    }

    std::shared_ptr<Halvoran::Config::ShopConfig> table;
    std::vector<Halvoran::Config::ShopItemData> keptDatas;
    std::vector<Halvoran::Config::ItemQuaWithCost> keptEquipCost;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<> shopMessages;
};

// An exact half goes to the even neighbour, so 12.5 falls to 12 but 13.5 rises to 14. Other
// fractions round to the nearest whole.
TEST(ShopPriceRounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<float, float> cases[] = {{12.5f, 12}, {13.5f, 14}, {2.5f, 2}, {3.5f, 4},
                                             {12.4f, 12}, {12.6f, 13}, {0.5f, 0}, {7, 7}};
    for (const auto& [in, out] : cases) EXPECT_EQ(ShopItemLogic::RoundHalfEven(in), out) << in;
}

TEST_F(ShopGoodsTest, OnlyTheNormalShopIsDiscountedAndItsPriceRoundsHalfToEven) {
    auto& part = Part(ShopItemQuality::Third, ItemType::Xinfa);
    part.Cost = 25;
    part.CostContribution = 25;
    // Half price turns 25 into 12.5 and then 27 into 13.5, so one price falls on each side of the
    // even rule. The sect shop reads the contribution, which stays at 25.
    player->SetShopDiscount(0.5f);
    EXPECT_EQ(Roll(ItemType::Xinfa, ShopType::Normal)->GetCost(), 12) << "12.5 rounds down to the even 12";
    part.Cost = 27;
    EXPECT_EQ(Roll(ItemType::Xinfa, ShopType::Normal)->GetCost(), 14) << "13.5 rounds up to the even 14";
    EXPECT_EQ(Roll(ItemType::Xinfa, ShopType::Sect)->GetCost(), 25) << "the sect shop takes no discount";
}

TEST_F(ShopGoodsTest, ASectBoxCostsItsLevelsContributionNotThePartsOne) {
    auto& part = Part(ShopItemQuality::Third, ItemType::Box);
    // A number that must not appear: if the sect price came from the part and not from the box's
    // level, it would show up here.
    part.CostContribution = 999;
    part.BoxLvs.resize(1);
    // With one level at a rate of 1 the roll has a single outcome, so both shops get the same
    // level and differ only in the currency: 30 contribution or 300 money.
    part.BoxLvs[0].Rate = 1;
    part.BoxLvs[0].Cost = 300;
    part.BoxLvs[0].CostContri = 30;
    auto sect = Roll(ItemType::Box, ShopType::Sect);
    auto normal = Roll(ItemType::Box, ShopType::Normal);
    ASSERT_NE(sect->CurLogic(), nullptr);
    EXPECT_EQ(sect->GetCost(), 30);
    EXPECT_EQ(normal->GetCost(), 300);
    EXPECT_EQ(sect->GetTitle(), sect->CurLogic()->Name());
    EXPECT_EQ(sect->Desc(), sect->CurLogic()->GetDescription());
}

TEST_F(ShopGoodsTest, APartWithoutWeightsMakesNoEntryAndIsLeftOutOfTheGoods) {
    // With no weights there is nothing to draw from, so Init returns false and leaves the entry
    // without an item. The shop's list then holds only the arts, as many as the table asks for.
    Part(ShopItemQuality::Third, ItemType::Equip).ItemQualities.clear();
    Part(ShopItemQuality::Third, ItemType::Box).BoxLvs.clear();
    auto equip = std::make_shared<ShopItemLogic>();
    EXPECT_FALSE(equip->Init(ItemType::Equip, ShopItemQuality::Third, ShopType::Normal, 0));
    EXPECT_EQ(equip->CurLogic(), nullptr);
    std::vector<std::shared_ptr<ShopItemLogic>> goods;
    ShopPanel::RefreshShopItemHelp(goods, ShopType::Normal, 0);
    ASSERT_EQ(static_cast<int>(goods.size()),
              Halvoran::ConfigDataMgr::GetShopItemCountByType(ItemType::Xinfa, ShopItemQuality::Third));
    for (const auto& entry : goods) {
        EXPECT_EQ(entry->Type(), ItemType::Xinfa);
        EXPECT_NE(entry->CurLogic(), nullptr);
    }
}

TEST_F(ShopGoodsTest, TheArtsQualityLabelNamesTheLowestAndTheHighestQuality) {
    auto& part = Part(ShopItemQuality::Third, ItemType::Xinfa);
    // The qualities are out of order and one is repeated, so the label has to find the lowest and
    // highest by itself. With a single quality it shows one name and no "~".
    part.ItemQualities = {{ItemQuality::Purple, 1}, {ItemQuality::Blue, 1}, {ItemQuality::Purple, 1}};
    auto entry = Roll(ItemType::Xinfa, ShopType::Normal);
    const std::string label = Halvoran::GameText::GS("[ShopItemLogic.afe6a1adf7f22a52680560dbaa76b102]");
    EXPECT_EQ(entry->GetQualityInfo(1), label + Halvoran::ItemEnum::GetItemQualityName(ItemQuality::Blue) +
                                            "~" +
                                            Halvoran::ItemEnum::GetItemQualityName(ItemQuality::Purple));
    // The same entry is asked again without a new roll, so the label is built from the table at
    // the time of the call.
    part.ItemQualities = {{ItemQuality::Orange, 1}};
    EXPECT_EQ(entry->GetQualityInfo(1), label + Halvoran::ItemEnum::GetItemQualityName(ItemQuality::Orange));
}

TEST_F(ShopGoodsTest, AFishRowWithoutQualitiesSellsWhiteEquipmentAtItsFishCoinPrice) {
    Halvoran::Config::FishShopItemData row;
    row.ShopItemType = ItemType::Equip;
    auto entry = std::make_shared<ShopItemLogic>();
    ASSERT_TRUE(entry->Init(ItemType::Equip, &row, ShopType::Fish));
    EXPECT_EQ(entry->GetCost(), Halvoran::ConfigDataMgr::GetFishShopEquipCost(ItemQuality::White));
    // With no price rows left, the same entry falls back to a cost of 1000. Calling Init again on
    // it replaces the earlier price.
    table->EquipCost.clear();
    ASSERT_TRUE(entry->Init(ItemType::Equip, &row, ShopType::Fish));
    EXPECT_EQ(entry->GetCost(), 1000) << "no price row for White";
    row.ShopItemType = ItemType::Box;
    EXPECT_FALSE(entry->Init(ItemType::Box, &row, ShopType::Fish)) << "a box row without levels";
}

TEST_F(ShopGoodsTest, BuyingPaysInTheShopsCurrencyAndCountsThePurchase) {
    auto box = Roll(ItemType::Box, ShopType::Normal);
    // Exactly the price, so that a check demanding more than the cost would fail. The contribution
    // must stay untouched by a purchase for money.
    player->SetMoney(box->GetCost());
    player->SetSectContribution(5000);
    ASSERT_TRUE(box->Buy());
    EXPECT_EQ(player->Money(), 0) << "exactly the price is enough";
    EXPECT_EQ(player->SectContribution(), 5000);
    EXPECT_EQ(player->CurBuyCount(), 1);
    EXPECT_TRUE(player->JudgeBuyItemCount(ItemType::Box, 1));
    EXPECT_EQ(shopMessages.Count("ShopPanelLogicRemoveItemUI"), 1);

    auto sect = Roll(ItemType::Box, ShopType::Sect);
    ASSERT_TRUE(sect->Buy());
    EXPECT_EQ(player->SectContribution(), 5000 - sect->GetCost());
    EXPECT_EQ(player->CurBuyCount(), 2);
    // Purchases of a type add up across shops: one box for money and one for contribution make
    // two.
    EXPECT_TRUE(player->JudgeBuyItemCount(ItemType::Box, 2));
}

TEST_F(ShopGoodsTest, AShortPurseBuysNothingAndSaysWhy) {
    auto box = Roll(ItemType::Box, ShopType::Normal);
    // One coin short. A refusal must come before any effect, so money, bag, purchase count and the
    // shop's list all stay as they were.
    player->SetMoney(box->GetCost() - 1);
    const int held = player->GetUsedCount();
    EXPECT_FALSE(box->Buy());
    EXPECT_EQ(player->Money(), box->GetCost() - 1);
    EXPECT_EQ(player->GetUsedCount(), held);
    EXPECT_EQ(player->CurBuyCount(), 0);
    EXPECT_EQ(shopMessages.Count("ShopPanelLogicRemoveItemUI"), 0);
    ASSERT_FALSE(ToastTexts().empty());
    EXPECT_EQ(ToastTexts().back(),
              Halvoran::GameText::GS("[ShopItemLogic.d4a216b1e3d05cf15cc4e61f02f9d70d]"));
}

TEST_F(ShopGoodsTest, TheGradeFollowsTheCreditLevelOrThePavilion) {
    const std::pair<int, ShopItemQuality> credit[] = {
        {0, ShopItemQuality::Third}, {1, ShopItemQuality::Second}, {2, ShopItemQuality::First}};
    for (const auto& [lv, grade] : credit) {
        player->SetCreditLv(lv);
        EXPECT_EQ(ShopPanel::GradeOf(ShopType::Normal, 0), grade) << "credit level " << lv;
    }
    // Two pavilion levels share each of the lower grades, and only level 4 gives the first. Level
    // 5 lies outside the range and falls back to the third.
    const std::pair<int, ShopItemQuality> pavilion[] = {
        {0, ShopItemQuality::Third},  {1, ShopItemQuality::Third}, {2, ShopItemQuality::Second},
        {3, ShopItemQuality::Second}, {4, ShopItemQuality::First}, {5, ShopItemQuality::Third}};
    for (const auto& [lv, grade] : pavilion) EXPECT_EQ(ShopPanel::GradeOf(ShopType::Sect, lv), grade) << lv;
    // The fish shop ignores the level it is given.
    EXPECT_EQ(ShopPanel::GradeOf(ShopType::Fish, 4), ShopItemQuality::Third);
}

TEST_F(ShopGoodsTest, PurchaseCountsAddUpByTypeAndClearTogether) {
    // With no purchases recorded at all the answer is false, even when 0 is asked for. Once
    // something has been bought, an empty list of types adds up to 0 and does satisfy 0.
    EXPECT_FALSE(player->JudgeBuyItemCount(ItemType::Box, 0)) << "false without any count";
    EXPECT_FALSE(player->JudgeBuyItemCount(std::vector<ItemType>{}, 0));
    player->AddBuyItem(ItemType::Box, 2);
    player->AddBuyItem(ItemType::Equip, 1);
    player->SetCurBuyCount(3);
    struct Case {
        std::vector<ItemType> types;
        int count;
        bool holds;
    };
    // The counts of the listed types are summed and compared as a minimum: 2 boxes and 1 equipment
    // make 3.
    const Case cases[] = {{{ItemType::Box}, 2, true},
                          {{ItemType::Box}, 3, false},
                          {{ItemType::Box, ItemType::Equip}, 3, true},
                          {{ItemType::Xinfa}, 1, false},
                          {{}, 0, true},
                          {{}, 1, false}};
    for (const Case& c : cases) EXPECT_EQ(player->JudgeBuyItemCount(c.types, c.count), c.holds) << c.count;
    EXPECT_TRUE(player->JudgeBuyItemCount(ItemType::Equip, 1));
    EXPECT_FALSE(player->JudgeBuyItemCount(ItemType::Xinfa, 0)) << "a type never bought has no count";
    // Clears the counts by type and the running count of 3 together.
    player->ClearBuyItemDic();
    EXPECT_EQ(player->CurBuyCount(), 0);
    EXPECT_TRUE(player->BuyItemDic().empty());
}

TEST_F(ShopGoodsTest, TheSectShopRollsOnlyWithFourFacilitiesAndPricesInContribution) {
    auto sect = std::make_shared<Halvoran::SectLogic>();
    player->SetSectLogic(sect);
    // The sect shop needs four facilities before it rolls anything, so one of each of the first
    // four types is added.
    for (int i = 0; i < 4; ++i)
        sect->SectFacilities().push_back(std::make_shared<Halvoran::SectFacilityLogic>(
            1, static_cast<Halvoran::Config::SectFacilityType>(i)));
    std::vector<std::shared_ptr<ShopItemLogic>> goods;
    ShopPanel::RefreshShopItemHelp(goods, ShopType::Sect, 0);
    ASSERT_FALSE(goods.empty());
    for (const auto& entry : goods) {
        EXPECT_EQ(entry->ShopType(), ShopType::Sect);
        if (entry->Type() == ItemType::Xinfa) {
            EXPECT_NE(entry->GetTitle().find(sect->Name()), std::string::npos) << "the art names the sect";
        }
    }
}

}  // namespace
