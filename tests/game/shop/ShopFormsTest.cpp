// The shop form's sale panel and credit hold, and the secret-area offering, on their shipped templates.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/AuctionPara.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/ui/UIFormType.h"
#include "game/character/NpcLogic.h"
#include "game/common/GameText.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/events/SacrificeParas.h"
#include "game/home/HerbLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/PlayerItemSlot.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/SalePara.h"
#include "game/shop/AuctionItemLogic.h"
#include "game/shop/AuctionPanel.h"
#include "game/shop/SecretAreaPanel.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/TransactionPanel.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

namespace {

using Halvoran::ItemLogic;
using Halvoran::PlayerItemSlot;
using Halvoran::PlayerLogic;
using Halvoran::SecretAreaPanel;
using Halvoran::ShopPanel;
using Halvoran::Config::ConsumableType;
using Halvoran::Config::ItemType;

// An item of a fixed appraised value.
class ValuedItem : public ItemLogic {
public:
    ValuedItem(ItemType type, float value, std::string name) : value_(value) {
        SetType(type);
        SetName(std::move(name));
    }
    // The flag is ignored, so the value stays the same whichever way the shop asks for it. That
    // lets a test compare a price with GetEvalutionValue(false) or with the number it gave.
    float GetEvalutionValue(bool) override { return value_; }

private:
    float value_;
};

// A refusal is nullopt, which differs from an empty or blank field: that one is accepted and means
// a price of 1. The whole field must be a number, so "12abc" fails, while spaces around it and an
// exponent are allowed. "1e400" overflows a double and is refused along with "inf" and "nan".
TEST(SalePriceField, TakesOnlyAFiniteNumberOfOneOrMore) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"", 1.0},
        {"   ", 1.0},
        {"1", 1.0},
        {"12.5", 12.5},
        {" 300 ", 300.0},
        {"0.5", std::nullopt},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e400", std::nullopt},
        {"1e3", 1000.0},
    };
    for (const auto& [field, want] : cases)
        EXPECT_EQ(ShopPanel::ParsePrice(field), want) << '"' << field << '"';
}

// The same four types pass both judgements, one for putting an item up for sale and one for
// trading it with a character.
TEST(SaleRules, HerbsElixirsEquipmentAndFishAloneAreSoldOrTraded) {
    for (ItemType type : {ItemType::Herb, ItemType::Elixir, ItemType::Equip, ItemType::Fish}) {
        EXPECT_TRUE(ShopPanel::JudgeCanSell(type));
        EXPECT_TRUE(ShopPanel::JudgeCanTransaction(type));
    }
    for (ItemType type : {ItemType::Xinfa, ItemType::Box, ItemType::Material, ItemType::Samsara})
        EXPECT_FALSE(ShopPanel::JudgeCanSell(type));
}

TEST(SaleRules, TheReservationPriceLiesInItsBands) {
    // The price is random, so one draw proves little. For a value of 100 the bands are 0.85 to 2
    // times and 3 to 5 times the value; a draw of 250 falls in the gap between them and fails.
    for (int i = 0; i < 2000; ++i) {
        const double r = ShopPanel::DrawReservationPrice(100);
        EXPECT_TRUE((r >= 85 && r <= 200) || (r >= 300 && r <= 500)) << r;
    }
}

// Each band includes its upper edge: a favour of 5 still gives exactly 1, 10 still gives 2 to 2.5,
// and 15 still gives 5 to 7. The half steps just above those edges land in the next band. Below
// zero the factor drops under 1, so a trade gets harder.
TEST(TradeRules, TheFavoursFactorFollowsItsBands) {
    struct Case {
        float favour;
        double low, high;
    } cases[] = {{-1, 0.3, 0.6}, {0, 1, 1},  {5, 1, 1},       {5.5f, 2, 2.5}, {10, 2, 2.5},
                 {10.5f, 5, 7},  {15, 5, 7}, {15.5f, 15, 25}, {40, 15, 25}};
    // Outside the flat band the factor is drawn at random, so each favour is tried 50 times
    // against both limits.
    for (const Case& c : cases)
        for (int i = 0; i < 50; ++i) {
            const double factor = Halvoran::TransactionPanel::FavorFactor(c.favour);
            EXPECT_GE(factor, c.low) << c.favour;
            EXPECT_LE(factor, c.high) << c.favour;
        }
    // Equal values at a factor of 1 are refused: the character's item must be worth strictly less.
    EXPECT_FALSE(Halvoran::TransactionPanel::JudgeCanTransaction(100, 100, 1));
    // The character's value comes first, the player's second, and the factor scales the player's.
    // At 0.6 the player's 100 counts as 60, so 50 is given up for it and 70 is not.
    EXPECT_TRUE(Halvoran::TransactionPanel::JudgeCanTransaction(99, 100, 1));
    EXPECT_TRUE(Halvoran::TransactionPanel::JudgeCanTransaction(50, 100, 0.6));
    EXPECT_FALSE(Halvoran::TransactionPanel::JudgeCanTransaction(70, 100, 0.6));
}

// Gives each test a fresh player and registered panels on top of the shipped tables. The auction
// fixture below derives from it and shares its helpers.
class ShopFormsTest : public dialog_tests::FormTest {
protected:
    // The tables are loaded once for a whole suite and not for each test, so a test that edits
    // them would affect the ones after it. The derived auction suite inherits both functions and
    // loads and unloads them again for itself.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        // The base fixture goes first, because the templates, the registrations and the player are
        // all set on what it prepares.
        FormTest::SetUp();
        UseShippedTemplates({"ui/ShopPanel.json", "ui/ShopItemUI.json", "ui/PlayerItemSlot.json",
                             "ui/OnSaleItemUI.json", "ui/SecretAreaPanel.json", "ui/TransactionPanel.json",
                             "ui/NpcQuoteCard.json", "ui/AuctionItemInfo.json", "ui/AuctionInfoText.json"});
        // A new instance for each test keeps anything recorded in the general info from reaching
        // the next one.
        Halvoran::GeneralInfoLogic::SetInstance(std::make_shared<Halvoran::GeneralInfoLogic>());
        ShopPanel::RegisterType();
        SecretAreaPanel::RegisterType();
        Halvoran::TransactionPanel::RegisterType();
        player = std::make_shared<PlayerLogic>();
        // Code that asks for the current player now gets the same object the test holds, so
        // changes made through either are seen by both.
        PlayerLogic::SetCurrent(player);
    }
    // Walks to the sale panel as a player would: open, upstairs, sale. Items must be given before
    // this call if their slots are to be counted straight after it.
    ShopPanel* OpenSale() {
        auto* shop = OpenForm<ShopPanel>(std::any(Halvoran::Config::ShopType::Normal));
        // A fatal gtest assertion cannot be used in a function that returns a value, so a failed
        // opening is handed back as null for the caller's ASSERT_NE.
        if (!shop) return nullptr;
        shop->m_UpstairsButton->Press();
        shop->m_SaleButton->Press();
        // The wait grows by one frame for each item held, so a fuller bag has longer to show its
        // slots before a test counts them.
        Frames(4 + static_cast<int>(player->GetUsedCount()));
        return shop;
    }
    // Writes straight into the bag's list for the type, without going through any adding code. The
    // returned pointer shares the item with the bag, so tests can compare by identity.
    std::shared_ptr<ItemLogic> Give(float value, const std::string& name, ItemType type = ItemType::Herb) {
        auto item = std::make_shared<ValuedItem>(type, value, name);
        player->GotItems()[type].push_back(item);
        return item;
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(ShopFormsTest, ARefusedCreditPurchaseEndsTheHold) {
    auto* shop = OpenForm<ShopPanel>(std::any(Halvoran::Config::ShopType::Normal));
    ASSERT_NE(shop, nullptr);
    player->SetMoney(0);
    shop->CreditPressDown(ConsumableType::Money, 1000);
    // Long enough for the hold to try its first purchase, which fails because the player has no
    // money.
    Seconds(1.2);
    ASSERT_FALSE(toasts.empty()) << "the first purchase of the hold is refused";
    // Money comes while the button is still held: the hold that was refused buys nothing more.
    player->SetMoney(5000);
    // Were the hold still alive, this half second could spend some of the 5000. The balance and
    // the credit experience checked after the release show that it did not.
    Seconds(0.5);
    shop->CreditPressUp();
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(player->Money(), 5000);
    EXPECT_DOUBLE_EQ(player->CreditExp(), 0);
    // A new press buys again.
    shop->CreditPressDown(ConsumableType::Money, 1000);
    // A press of two frames makes one purchase: 5000 less 1000 leaves 4000. It also shows that the
    // earlier refusal blocks only its own hold and not later ones.
    Frames(2);
    shop->CreditPressUp();
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(player->Money(), 4000);
}

TEST_F(ShopFormsTest, ABatchAddsRoundedValuesAndPutsEveryChosenItemOnTheShelf) {
    auto a = Give(2.5f, "甲");
    auto b = Give(3.5f, "乙");
    // This type cannot be sold but still gets a slot, hence three slots here and one left over at
    // the end.
    auto xinfa = Give(9, "丙", ItemType::Xinfa);
    ShopPanel* shop = OpenSale();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->ItemSlots().size(), 3u);
    shop->m_BatchButton->Press();
    EXPECT_TRUE(ShopPanel::IsBatch());
    // The item travels in a std::any, which can only be read back as the exact type put in. Give
    // returns a pointer to ItemLogic for that reason; a pointer to ValuedItem would be a different
    // type to the receiver.
    ui->SendUIMessage("ShopPanelSetChooseItem", std::any(a));
    ui->SendUIMessage("ShopPanelSetChooseItem", std::any(b));
    // Each value is rounded before it is added, with halves going to the even neighbour: 2 + 4 =
    // 6. Rounding halves upwards would give 3 + 4 = 7.
    EXPECT_DOUBLE_EQ(shop->TotalValue(), 6) << "2.5 rounds to 2, 3.5 to 4";
    EXPECT_NE(shop->m_BatchCountText->text().find('2'), std::string::npos) << shop->m_BatchCountText->text();
    // Choosing one again takes it out of the batch and its value off the total.
    ui->SendUIMessage("ShopPanelSetChooseItem", std::any(a));
    // The same message both adds and removes an item. Dropping the first takes off its rounded 2,
    // so 6 becomes 4; sending it once more below puts it back for the sale.
    EXPECT_DOUBLE_EQ(shop->TotalValue(), 4);
    ASSERT_EQ(shop->BatchItems().size(), 1u);
    ui->SendUIMessage("ShopPanelSetChooseItem", std::any(a));
    shop->m_ConfirmButton->Press();
    Frames(4);
    ASSERT_EQ(player->OnSaleItems().size(), 2u);
    // Only the displayed total is rounded. The items go on the shelf at their plain values, 2.5
    // and 3.5.
    for (const auto& [item, terms] : player->OnSaleItems())
        EXPECT_DOUBLE_EQ(terms->ListPrice(), item->GetEvalutionValue(false)) << "a batch asks the value";
    EXPECT_FALSE(ShopPanel::IsBatch()) << "the batch ends with its sale";
    EXPECT_EQ(shop->SaleItems().size(), 2u);
    EXPECT_EQ(shop->ItemSlots().size(), 1u) << "only the art is left to choose";
    EXPECT_EQ(shop->ItemSlots().front()->Logic(), xinfa);
}

TEST_F(ShopFormsTest, ASingleItemAsksTheTypedPriceAndARefusedPriceMovesNothing) {
    auto herb = Give(40, "灵草");
    ShopPanel* shop = OpenSale();
    ASSERT_NE(shop, nullptr);
    // A slot's click of a type that cannot be sold tells so.
    ui->SendUIMessage("ShopPanelSetChooseItem", std::any(herb));
    ASSERT_EQ(shop->CurChooseItem(), herb);
    // Drives the refusal branch of ParsePrice through the form: the toast appears, nothing reaches
    // the shelf, and the item stays chosen so that only the price has to be typed again.
    shop->m_PriceInput->SetText("-5");
    shop->m_ConfirmButton->Press();
    EXPECT_TRUE(player->OnSaleItems().empty());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info,
              Halvoran::GameText::GS("[ShopPanel.SalePanel.ae37ecf82b8232e74669ebd7fce67bac]"));
    EXPECT_EQ(shop->CurChooseItem(), herb) << "the refused price keeps the item chosen";
    EXPECT_EQ(shop->m_PriceInput->text(), "") << "and empties the field";
    shop->m_PriceInput->SetText("12.5");
    shop->m_ConfirmButton->Press();
    Frames(3);
    ASSERT_EQ(player->OnSaleItems().size(), 1u);
    EXPECT_DOUBLE_EQ(player->OnSaleItems()[0].second->ListPrice(), 12.5);
    // The reservation price is drawn from the item's value and not from the typed price: 0.85 of
    // 40 is 34, whereas 0.85 of 12.5 would be below 11.
    EXPECT_GE(player->OnSaleItems()[0].second->ReservationPrice(), 34) << "at least 0.85 of its value";
    ASSERT_EQ(shop->SaleItems().size(), 1u);
    EXPECT_TRUE(herb->IsOnSale());
    EXPECT_EQ(shop->CurChooseItem(), nullptr);
    // Taken off, it is back in the bag and in the slots.
    Halvoran::OnSaleItemUI* row = shop->SaleItems().front();
    // The row is used only up to this press, since taking the item off the shelf removes it from
    // the sale list.
    row->m_OffShelvesButton->Press();
    Frames(3);
    EXPECT_TRUE(player->OnSaleItems().empty());
    EXPECT_FALSE(herb->IsOnSale());
    EXPECT_EQ(player->GotItems()[ItemType::Herb].size(), 1u);
    EXPECT_EQ(shop->ItemSlots().size(), 1u);
}

TEST_F(ShopFormsTest, NothingChosenTellsSoAndAClosedShopKeepsItsShelf) {
    auto herb = Give(40, "灵草");
    ShopPanel* shop = OpenSale();
    ASSERT_NE(shop, nullptr);
    // Confirming with no item chosen must tell the player why nothing happens, with a different
    // message from the one for a bad price.
    shop->m_ConfirmButton->Press();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info,
              Halvoran::GameText::GS("[ShopPanel.SalePanel.a0dd4e4798660f35e71db6519ad5453a]"));
    ui->SendUIMessage("ShopPanelSetChooseItem", std::any(herb));
    // The price field was never filled in, so the item is consigned at the default of 1. That
    // price is checked again after the shop reopens.
    shop->m_ConfirmButton->Press();
    Frames(3);
    // Two states part here. The item's on-sale mark follows the open shelf and is cleared by
    // closing, while the player's consignment list keeps the entry, and reopening builds the shelf
    // from it.
    shop->CloseClick();
    Frames(3);
    EXPECT_FALSE(herb->IsOnSale()) << "the shelf is taken down";
    EXPECT_EQ(player->OnSaleItems().size(), 1u) << "the item stays consigned";
    // The pointer is taken anew, because the shop opened earlier has been closed.
    shop = OpenSale();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->SaleItems().size(), 1u);
    EXPECT_DOUBLE_EQ(shop->SaleItems().front()->SaleValue(), 1) << "an empty field asked 1";
    EXPECT_TRUE(herb->IsOnSale());
}

TEST_F(ShopFormsTest, ASlotShowingACharactersItemChoosesNothing) {
    auto herb = Give(40, "灵草");
    herb->SetBelongs<ItemLogic>(Halvoran::ItemBelongCharacter::NPC);
    ShopPanel* shop = OpenSale();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->ItemSlots().size(), 1u);
    PlayerItemSlot* slot = shop->ItemSlots().front();
    // The slot is told to show the herb as a character's item. A click on it then must not make it
    // the player's choice, although the herb lies in the player's own bag.
    slot->RefreshInfo(herb, false, Halvoran::ItemBelongCharacter::NPC);
    slot->OnClickSlot();
    EXPECT_EQ(shop->CurChooseItem(), nullptr);
}

TEST_F(ShopFormsTest, TheSecretAreaShowsTheCostRoundedUpAndFollowsTheCurrentLife) {
    const std::string notEnough =
        Halvoran::GameText::GS("[SecretAreaPanelLogic.8519e02206343e29ab445e0c03c8cc20]");
    // 1000 is the lowest life that can pay. From there the cost is 0.7 of the current life,
    // rounded up: 1001 gives 700.7 and shows 701.
    EXPECT_EQ(SecretAreaPanel::CostText(999), notEnough);
    EXPECT_NE(SecretAreaPanel::CostText(1000).find("700"), std::string::npos);
    EXPECT_NE(SecretAreaPanel::CostText(1001).find("701"), std::string::npos) << "0.7 of 1001 rounded up";
    EXPECT_NE(SecretAreaPanel::CostText(2000).find("1400"), std::string::npos);

    player->SetLifeTimeLimit(5000);
    player->SetLifeTime(2000);
    auto* form = OpenForm<SecretAreaPanel>();
    ASSERT_NE(form, nullptr);
    // Game time stands still while the form is open and runs again once it is closed, which is
    // checked after the close below.
    EXPECT_TRUE(TimePaused());
    EXPECT_EQ(form->m_CostLifeText->text(), SecretAreaPanel::CostText(2000));
    // No frame passes between the change and the check, so the text has to be updated by the
    // change itself and not by a later refresh. 900 is below the 1000 needed.
    player->SetLifeTime(900);
    EXPECT_EQ(form->m_CostLifeText->text(), notEnough);
    ui->Close<SecretAreaPanel>();
    Frames(2);
    EXPECT_FALSE(TimePaused());

    // A later life: the form follows it, not the first.
    auto next = std::make_shared<PlayerLogic>();
    next->SetLifeTimeLimit(5000);
    next->SetLifeTime(3000);
    PlayerLogic::SetCurrent(next);
    form = OpenForm<SecretAreaPanel>();
    EXPECT_EQ(form->m_CostLifeText->text(), SecretAreaPanel::CostText(3000));
    // A form still listening to the first player would now show the cost for 1500. Only a change
    // to the current life may alter the text, as the next one to 1200 does.
    player->SetLifeTime(1500);
    EXPECT_EQ(form->m_CostLifeText->text(), SecretAreaPanel::CostText(3000)) << "the first life is let go";
    next->SetLifeTime(1200);
    EXPECT_EQ(form->m_CostLifeText->text(), SecretAreaPanel::CostText(1200));
}

TEST_F(ShopFormsTest, ARefusedSecretAreaEntryPlaysNothingAndStaysOpen) {
    // The spy records both messages, the question whether the sacrifice can be paid and the
    // sacrifice itself, so the test can tell asking from doing.
    game_test_support::MessageSpy<> asked({"SacrificeWndJudgeSacrifice", "SacrificeWndSacrifice"});
    player->SetLifeTimeLimit(5000);
    player->SetLifeTime(500);
    auto* form = OpenForm<SecretAreaPanel>();
    ASSERT_NE(form, nullptr);
    form->m_EnterButton->Press();
    auto judge = asked.Last<Halvoran::JudgeSacrificePara>("SacrificeWndJudgeSacrifice");
    EXPECT_EQ(judge.conType, ConsumableType::Life);
    ASSERT_TRUE(judge.finishAc);
    // The verdict comes back through this callback. The test answers in place of the sacrifice
    // window; with false, the second message must never be sent and the form must stay up.
    judge.finishAc(false);
    Frames(3);
    EXPECT_EQ(asked.Count("SacrificeWndSacrifice"), 0);
    EXPECT_TRUE(form->EngineObject()->activeInHierarchy());
}

TEST_F(ShopFormsTest, ATradeWithAPartnerWhoseOfferWentIsRefusedAndMovesNothing) {
    auto herb = Give(40, "灵草");
    auto npc = std::make_shared<Halvoran::NpcLogic>();
    auto* form = OpenForm<Halvoran::TransactionPanel>(std::any(npc));
    ASSERT_NE(form, nullptr);
    // Two checks are met in turn. With nothing offered by the player the first message appears;
    // once the herb is set, the missing item on the character's side gives the second.
    form->m_TransactionButton->Press();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info,
              Halvoran::GameText::GS("[TransactionPanelLogic.57622fc30bf4c980e48f3e55051bcb5f]"))
        << "nothing offered yet";
    form->RefreshPlayerItemSlot(herb);
    ASSERT_EQ(form->PlayerItem(), herb);
    form->m_TransactionButton->Press();
    EXPECT_EQ(toasts.back().info,
              Halvoran::GameText::GS("[TransactionPanelLogic.1425077b99a8916487995bf0fce60358]"));
    EXPECT_EQ(player->GotItems()[ItemType::Herb].size(), 1u) << "the herb stays";
    // The character has no item to give, so a refused trade must leave that side empty as well as
    // leaving the herb in the bag.
    EXPECT_EQ(npc->TransactionItem(), nullptr);
}

}  // namespace

// ---- the auction ----

class AuctionFormTest : public ShopFormsTest {
protected:
    // Stops on the auction floor without starting an auction, so a test can still change the
    // player or the items first. As in OpenSale, null is left for the caller to assert on.
    ShopPanel* OpenUpstairs() {
        auto* shop = OpenForm<ShopPanel>(std::any(Halvoran::Config::ShopType::Normal));
        if (!shop) return nullptr;
        shop->m_UpstairsButton->Press();
        Frames(3);
        return shop;
    }
    // Runs frames until the auction calls item `number` (from 1) or the time is up.
    bool RunUntilItem(ShopPanel& shop, int number, double seconds) {
        // Counts 60 frames to a second, so 20 seconds allows up to 1200 frames before giving up.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // CurAuctionNum counts from 0: item 2 is reached when it reads 1. The running check
            // comes first, so an auction that has ended never matches and the call returns false
            // at the limit.
            if (shop.IsAuction() && shop.m_AuctionPanel->Logic().CurAuctionNum() + 1 == number) return true;
            Frames(1);
        }
        return false;
    }
    // Counts the marked items across every type in the bag and skips empty entries. The mark is
    // set when winnings are handed over, so this tells whether the settlement has happened.
    int FreshItems() {
        int n = 0;
        for (const auto& [type, items] : player->GotItems())
            for (const auto& item : items)
                if (item && item->IsNewGetFromAuction()) ++n;
        return n;
    }
};

TEST_F(AuctionFormTest, GoingUpstairsRollsTheItemsAndTheInspectPanelListsThemInOrder) {
    ShopPanel* shop = OpenUpstairs();
    ASSERT_NE(shop, nullptr);
    // Going upstairs clears the flag that asks for a new roll, so walking down and up again in the
    // same visit finds the same items.
    EXPECT_FALSE(shop->NeedRefreshItem());
    const auto& items = shop->m_AuctionPanel->Logic().Items();
    ASSERT_FALSE(items.empty());
    shop->m_InspectButton->Press();
    Frames(3);
    EXPECT_TRUE(shop->m_InspectPanel->activeSelf());
    ASSERT_EQ(shop->AuctionItemInfos().size(), items.size());
    // The numbering starts from 1 and follows the order in which the items will be called, so the
    // first line reads "1." followed by the name.
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(shop->AuctionItemInfos()[i]->text(), std::to_string(i + 1) + "." + items[i]->Name());
    // The same visit keeps its items; a new visit rolls again.
    shop->m_InspectCloseButton->Press();
    EXPECT_FALSE(shop->m_InspectPanel->activeSelf());
    // Copies the pointer and not a reference into the list, so the comparison after the return
    // upstairs is with the original item even if the list has been filled again.
    const auto first = items.front();
    shop->m_SecondBackButton->Press();
    shop->m_UpstairsButton->Press();
    EXPECT_EQ(shop->m_AuctionPanel->Logic().Items().front(), first);
    shop->CloseClick();
    Frames(2);
    // Closing is what ends the visit: it empties the items and sets the flag, so the next visit
    // has to roll.
    EXPECT_TRUE(shop->NeedRefreshItem());
    EXPECT_TRUE(shop->m_AuctionPanel->Logic().Items().empty());
}

TEST_F(AuctionFormTest, TheCoolDownRefusesTheStartWithTheYearsLeft) {
    player->SetAuctionCD(42);
    ShopPanel* shop = OpenUpstairs();
    ASSERT_NE(shop, nullptr);
    // The start is refused while years of the cool-down remain, so the view before the auction
    // stays up and the bar of a running one stays hidden.
    shop->m_AuctionButton->Press();
    Frames(2);
    EXPECT_FALSE(shop->IsAuction());
    EXPECT_TRUE(shop->m_PreAuction->activeSelf());
    EXPECT_FALSE(shop->m_AuctionBar->activeSelf());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info, Halvoran::AuctionLogic::StartRefusal(*player));
    EXPECT_NE(toasts.back().info.find("42"), std::string::npos) << toasts.back().info;
}

TEST_F(AuctionFormTest, AWonItemIsPaidAtLeavingWhichStartsTheCoolDownAndTakesTheBackKeyEntry) {
    // Enough money that no bid is refused for lack of it.
    player->SetMoney(1e12);
    // The depth is taken before the shop opens. Opening adds one back-key entry, and leaving must
    // bring the stack back to exactly this number.
    const int depth = gameMgr.ExitStack().Depth();
    ShopPanel* shop = OpenUpstairs();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(gameMgr.ExitStack().Depth(), depth + 1);
    shop->m_AuctionButton->Press();
    ASSERT_TRUE(shop->IsAuction());
    EXPECT_FALSE(shop->m_SecondBackButton->gameObject()->activeSelf()) << "no way down while it runs";
    Halvoran::AuctionLogic& auction = shop->m_AuctionPanel->Logic();
    ASSERT_GE(auction.Items().size(), 2u);
    // With a reservation value of 0 the rivals do not bid, so the player's first bid stands until
    // the item is knocked down.
    auction.SetNpcReservationValue(0);
    // Lets the calling of the first item finish. The bidding then opens at 0.9 of its auction
    // value, and the bid sign can be used.
    Seconds(1.2);
    const double opening = auction.CurValue();
    EXPECT_NEAR(opening, auction.Items().front()->AuctionValue() * 0.9, 0.01);
    shop->m_ShowCardButton->Press();
    ASSERT_EQ(auction.CurAuction(), Halvoran::AuctionRole::Player);
    const double bid = auction.PlayerCost();
    EXPECT_DOUBLE_EQ(bid, auction.CurValue());
    EXPECT_TRUE(shop->m_CardAni->activeSelf()) << "the bid sign shows";
    // A typed bid below the next step is refused and the standing bid holds.
    shop->m_QuoteInput->SetText("1");
    shop->m_QuoteButton->Press();
    EXPECT_DOUBLE_EQ(auction.PlayerCost(), bid);
    // Reaching item 2 means that the first was knocked down, here to the player, as nobody else
    // bids.
    ASSERT_TRUE(RunUntilItem(*shop, 2, 20));
    ASSERT_EQ(auction.PlayerGotItems().size(), 1u);
    EXPECT_EQ(auction.PlayerGotItems().front()->Role(), Halvoran::AuctionRole::Player);
    EXPECT_EQ(FreshItems(), 0) << "nothing is handed over before the shop closes";
    // The close button only asks; cancelled, the auction goes on.
    shop->m_SecondCloseButton->Press();
    EXPECT_TRUE(shop->m_LeavePanel->activeSelf());
    EXPECT_TRUE(ui->Has<ShopPanel>());
    shop->m_LeaveCancelButton->Press();
    EXPECT_FALSE(shop->m_LeavePanel->activeSelf());
    EXPECT_TRUE(shop->IsAuction());
    shop->m_SecondCloseButton->Press();
    // Confirming settles everything at once: the item enters the bag, the standing bid is paid,
    // the cool-down becomes 100 and the back-key entry goes.
    shop->m_LeaveConfirmButton->Press();
    Frames(3);
    EXPECT_FALSE(ui->Has<ShopPanel>());
    EXPECT_FALSE(shop->IsAuction());
    EXPECT_EQ(FreshItems(), 1);
    EXPECT_NEAR(player->Money(), 1e12 - bid, 1) << "money is kept in whole units";
    EXPECT_FLOAT_EQ(player->AuctionCD(), 100);
    EXPECT_EQ(gameMgr.ExitStack().Depth(), depth) << "the shop's back-key entry went with it";
}

// A first equipment, entering the bag before its guide in a life without a home, closes the shop: here the
// shop is already closing to hand the winnings over.
TEST_F(AuctionFormTest, AWonFirstEquipmentClosesTheShopOnceAndIsHandedOverWhole) {
    // The case only arises in a life without a home, so this precondition is checked before
    // anything else.
    ASSERT_EQ(player->HomeLogic(), nullptr);
    player->SetMoney(1e12);
    ShopPanel* shop = OpenUpstairs();
    ASSERT_NE(shop, nullptr);
    shop->m_AuctionButton->Press();
    ASSERT_TRUE(shop->IsAuction());
    Halvoran::AuctionLogic& auction = shop->m_AuctionPanel->Logic();
    ASSERT_GE(auction.Items().size(), 2u);
    auto equip = std::make_shared<Halvoran::AuctionItemLogic>();
    equip->Init(Halvoran::Config::AuctionPara{ItemType::Equip, Halvoran::Config::ItemQuality::White});
    // The first item is replaced before any frame has run, so the calling and the opening price
    // work with the equipment.
    auction.Items().front() = std::move(equip);
    auction.SetNpcReservationValue(0);
    Seconds(1.2);
    shop->m_ShowCardButton->Press();
    ASSERT_EQ(auction.CurAuction(), Halvoran::AuctionRole::Player);
    const double bid = auction.PlayerCost();
    ASSERT_TRUE(RunUntilItem(*shop, 2, 20));
    ASSERT_EQ(auction.PlayerGotItems().size(), 1u);
    // Toasts shown earlier are left out, so only those raised by leaving are counted. A second
    // closing would show up as two settlement messages or as the bid being paid twice.
    const std::size_t toastsBefore = toasts.size();
    shop->m_SecondCloseButton->Press();
    shop->m_LeaveConfirmButton->Press();
    Frames(3);
    EXPECT_FALSE(ui->Has<ShopPanel>());
    EXPECT_FALSE(shop->IsAuction());
    EXPECT_EQ(FreshItems(), 1);
    EXPECT_EQ(player->GotItems()[ItemType::Equip].size(), 1u);
    EXPECT_NEAR(player->Money(), 1e12 - bid, 1) << "paid once";
    const std::string settled =
        Halvoran::GameText::GS("[ShopPanel.Auction.6b304a2c717822fd25460d4d7451a7df]");
    int settledToasts = 0;
    for (std::size_t i = toastsBefore; i < toasts.size(); ++i)
        if (toasts[i].info == settled) ++settledToasts;
    EXPECT_EQ(settledToasts, 1) << "the settlement is told once";
}

TEST_F(AuctionFormTest, TheBackKeyDuringAnAuctionAsksAndTheEntryComesBackOnCancel) {
    const int depth = gameMgr.ExitStack().Depth();
    ShopPanel* shop = OpenUpstairs();
    ASSERT_NE(shop, nullptr);
    shop->m_AuctionButton->Press();
    ASSERT_TRUE(shop->IsAuction());
    // The back key takes the shop's entry off the stack before the question is answered.
    // Cancelling must put it back, or the next press would reach whatever lies below the shop.
    gameMgr.ExitStack().PressBack();
    EXPECT_TRUE(shop->m_LeavePanel->activeSelf());
    EXPECT_TRUE(ui->Has<ShopPanel>());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), depth);
    shop->m_LeaveCancelButton->Press();
    EXPECT_EQ(gameMgr.ExitStack().Depth(), depth + 1);
    gameMgr.ExitStack().PressBack();
    // Confirmed after the back key took the entry: nothing below it is popped.
    shop->m_LeaveConfirmButton->Press();
    Frames(3);
    EXPECT_FALSE(ui->Has<ShopPanel>());
    // Had the closing popped an entry of its own here, the depth would be one less than at the
    // start.
    EXPECT_EQ(gameMgr.ExitStack().Depth(), depth);
    // Leaving a running auction starts the cool-down even when nothing was won, unlike an auction
    // that runs to its end.
    EXPECT_FLOAT_EQ(player->AuctionCD(), 100);
    EXPECT_EQ(FreshItems(), 0) << "nothing was won";
}

TEST_F(AuctionFormTest, TheLossMessageTakesOnlyItemsFreshFromTheAuction) {
    auto herb = Give(40, "灵草");
    // The two herbs share type and value and differ only in the mark, so nothing but the mark can
    // decide which is taken.
    auto won = Give(40, "拍品");
    won->SetIsNewGetFromAuction(true);
    ShopPanel* shop = OpenUpstairs();
    ASSERT_NE(shop, nullptr);
    // The opening cleared the marks: mark it again as the settlement would.
    won->SetIsNewGetFromAuction(true);
    ui->SendUIMessage("ShopPanelAuctionSpEventLoseGotItems", std::any());
    const auto& herbs = player->GotItems()[ItemType::Herb];
    ASSERT_EQ(herbs.size(), 1u);
    EXPECT_EQ(herbs.front(), herb);
    ASSERT_FALSE(toasts.empty());
    EXPECT_NE(toasts.back().info.find("拍品"), std::string::npos) << toasts.back().info;
}

TEST_F(AuctionFormTest, SkippingThroughEveryItemEndsTheAuctionWithoutACoolDown) {
    const int depth = gameMgr.ExitStack().Depth();
    ShopPanel* shop = OpenUpstairs();
    ASSERT_NE(shop, nullptr);
    shop->m_AuctionButton->Press();
    Halvoran::AuctionPanel* widget = shop->m_AuctionPanel;
    const std::size_t count = widget->Logic().Items().size();
    ASSERT_GT(count, 0u);
    int called = 0;
    // The frame limit keeps a stuck auction from hanging the test; normally the loop ends when the
    // shop closes itself.
    for (int frame = 0; frame < 60 * 120 && ui->Has<ShopPanel>(); ++frame) {
        // Lets each item be skipped once: called holds the last number handled, so the first item
        // (0 + 1 > 0) enters and later frames of the same item do not.
        if (shop->IsAuction() && widget->Logic().CurAuctionNum() + 1 > called) {
            called = widget->Logic().CurAuctionNum() + 1;
            Frames(70);  // past the calling, so the skip is not reset by it
            shop->m_SkipButton->Press();
            EXPECT_TRUE(widget->IsSkip());
            EXPECT_FLOAT_EQ(widget->Animator()->speed(), 5);
            // Skipped, the item takes no bid of the player's.
            shop->m_ShowCardButton->Press();
            EXPECT_NE(widget->Logic().CurAuction(), Halvoran::AuctionRole::Player);
        }
        Frames(1);
    }
    EXPECT_EQ(called, static_cast<int>(count)) << "every item was called in turn";
    EXPECT_FALSE(ui->Has<ShopPanel>()) << "the last item's knock-down closes the shop";
    // The auction ended by itself and the player did not walk out, so no cool-down starts.
    EXPECT_FLOAT_EQ(player->AuctionCD(), 0);
    EXPECT_EQ(gameMgr.ExitStack().Depth(), depth);
    bool ended = false;
    for (const auto& toast : toasts)
        ended =
            ended || toast.info == Halvoran::GameText::GS("[AuctionPanel.4b79d20decfde6ce657d2dd01834ec84]");
    EXPECT_TRUE(ended) << "the end is told";
}

TEST_F(AuctionFormTest, ARivalsBidShowsAQuoteCardThatGoesAndCancelsThePlayersStandingBid) {
    player->SetMoney(1e9);
    ShopPanel* shop = OpenUpstairs();
    ASSERT_NE(shop, nullptr);
    shop->m_AuctionButton->Press();
    Halvoran::AuctionPanel* widget = shop->m_AuctionPanel;
    Halvoran::AuctionLogic& auction = widget->Logic();
    Frames(3);
    // The player bids first, so that there is a standing bid for the rival to displace.
    shop->m_ShowCardButton->Press();
    ASSERT_GT(auction.PlayerCost(), 0);
    const double before = auction.CurValue();
    // A limit of a hundred times the current value leaves the rivals plenty of room to bid.
    auction.SetNpcReservationValue(before * 100);
    // A single check need not bring a bid, so it is repeated up to 200 times and stops at the
    // first one.
    for (int i = 0; i < 200 && auction.CurAuction() != Halvoran::AuctionRole::NPC; ++i)
        widget->CheckNpcShowCard();
    ASSERT_EQ(auction.CurAuction(), Halvoran::AuctionRole::NPC);
    EXPECT_DOUBLE_EQ(auction.PlayerCost(), 0) << "the player's standing bid is dropped";
    EXPECT_GT(auction.CurValue(), before);
    auction.SetNpcReservationValue(0);  // no further rival bids while the card plays
    Frames(3);
    EXPECT_GE(widget->QuoteCards(), 1);
    Seconds(1.6);
    EXPECT_EQ(widget->QuoteCards(), 0) << "a quote card goes a second after it arrived";
}
