// The bag window on its templates: pages of twelve slots with the bought and locked ones, the detail
// panel, batch abandoning with its cards, and the late or odd messages the bag must survive.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "game/character/NpcLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/common/GameText.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/items/AbandonItemInfo.h"
#include "game/items/AirBag.h"
#include "game/items/ChangePage.h"
#include "game/items/ItemInfo.h"
#include "game/items/ItemLogic.h"
#include "game/items/ItemSlot.h"
#include "game/items/PlayerItemSlot.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/platform/ADMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Halvoran::AbandonItemInfo;
using Halvoran::AirBag;
using Halvoran::ItemInfo;
using Halvoran::ItemLogic;
using Halvoran::PlayerLogic;
using Halvoran::SlotState;
using Halvoran::Config::ItemQuality;
using Halvoran::Config::ItemType;

// Opens the real bag form over a fresh account and player for each test. A test fills the player
// through Give and sets the slot count first, then calls OpenBag, presses buttons and lets frames
// run before it checks the outcome.
class AirBagFormTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates(
            {"ui/AirBag.json", "ui/ItemSlot.json", "ui/ChangePage.json", "ui/PlayerItemSlot.json"});
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        // These flags are static and outlive the form, so a test that ended in gift or batch mode
        // would change how clicks behave in the next one.
        ItemInfo::IsGift = false;
        AbandonItemInfo::IsBatchAbandon = false;
    }
    void TearDown() override {
        // Frames run first, while the player and the form still exist, so that pending work does
        // not run into the teardown.
        Frames(3);
        Halvoran::ProfileMgr::Instance()->SetPlayerSave(nullptr);
        FormTest::TearDown();
    }

    // Puts the item straight into the player's list without asking whether a slot is free, so a
    // test can fill or overfill the bag. The returned pointer is the one stored, which lets tests
    // compare identity and change the item later. The quality starts as Blue, and the gift test
    // relies on that quality having a favour row.
    std::shared_ptr<ItemLogic> Give(ItemType type, int32_t id, int32_t count = 1) {
        auto item = std::make_shared<ItemLogic>();
        item->SetType(type);
        item->SetId(id);
        item->SetCount(count);
        item->SetQuality(ItemQuality::Blue);
        player->GotItems()[type].push_back(item);
        return item;
    }
    // Opened, with its slots and page buttons made.
    AirBag* OpenBag() {
        AirBag* bag = OpenForm<AirBag>();
        // The slots arrive over several frames after the form. The wait ends as soon as a page is
        // complete and gives up after 120 frames, so a short page is still returned and the caller
        // has to check the size. A null form skips the wait and is returned as null.
        for (int i = 0; i < 120 && bag && bag->CurSlots().size() < AirBag::kSlotsPerPage; ++i) Frames(1);
        Frames(5);
        return bag;
    }
    static std::vector<SlotState> States(const AirBag& bag) {
        std::vector<SlotState> states;
        for (auto* slot : bag.CurSlots()) states.push_back(slot->SlotLogic()->State());
        return states;
    }
    // Collects the ids of the slots whose unlock button is active, in slot order, so one
    // comparison covers both the buttons that show and those that must not.
    static std::vector<int> UnlockButtons(const AirBag& bag) {
        std::vector<int> shown;
        for (auto* slot : bag.CurSlots())
            if (slot->btnUnlock->gameObject()->activeSelf()) shown.push_back(slot->Id());
        return shown;
    }
    void ConfirmDialog() {
        auto* dialog = ui->Get<Halvoran::ConfirmPanel>();
        // A fatal assertion leaves just this helper, so the calling test goes on and its later
        // checks fail as well.
        ASSERT_NE(dialog, nullptr) << "no confirm dialog is open";
        dialog->m_ConfirmButton->Press();
        Frames(2);
    }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
};

// With 13 items and 15 open slots, the first page takes items 1 to 12. The second page starts with
// item 13, then has two empty slots (14 and 15) and nine locked ones.
TEST_F(AirBagFormTest, PagesShowTheItemsThenEmptySlotsThenLockedOnesWithAnOfferPerRow) {
    for (int i = 0; i < 13; ++i) Give(ItemType::Equip, i + 1);
    player->SetBagSlotCount(15);
    AirBag* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->CurSlots().size(), 12u);
    ASSERT_EQ(bag->Pages().size(), 3u);
    EXPECT_EQ(States(*bag), std::vector<SlotState>(12, SlotState::Full));
    EXPECT_TRUE(UnlockButtons(*bag).empty());

    bag->Pages()[1]->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(bag->CurPageNum(), 1);
    std::vector<SlotState> second(12, SlotState::Locked);
    second[0] = SlotState::Full;
    second[1] = second[2] = SlotState::Empty;
    EXPECT_EQ(States(*bag), second);
    EXPECT_EQ(bag->CurSlots()[0]->SlotLogic()->CurLogic()->Id(), 13);
    // Slots stand in rows of three and the offer sits on the last slot of a locked row. The first
    // row (0 to 2) is open here, so the offers are at 5, 8 and 11.
    EXPECT_EQ(UnlockButtons(*bag), (std::vector<int>{5, 8, 11}));
}

// The player starts with 12 slots, so the whole second page is locked. The first row costs 1500
// and leaves 500 of the 2000, and the next costs 3000, which must be refused without touching
// money or slots.
TEST_F(AirBagFormTest, BuyingARowTakesTheMoneyAndOpensThreeSlots) {
    player->SetMoney(2000);
    AirBag* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    bag->Pages()[1]->gameObject()->GetComponent<engine::Button>()->Press();
    // Slot 2 ends the first locked row and carries its offer. Once that row is bought, the next
    // offer is on slot 5.
    bag->CurSlots()[2]->btnUnlock->Press();
    Frames(2);
    ConfirmDialog();
    EXPECT_EQ(player->Money(), 500);
    EXPECT_EQ(player->BagSlotCount(), 15);
    EXPECT_EQ(bag->CurSlots()[0]->SlotLogic()->State(), SlotState::Empty);

    bag->CurSlots()[5]->btnUnlock->Press();
    Frames(2);
    // Cleared after the dialog has opened and before it is confirmed, so the single toast counted
    // below comes from the confirmation.
    toasts.clear();
    ConfirmDialog();
    EXPECT_EQ(player->Money(), 500) << "3000 is more than the player holds";
    EXPECT_EQ(player->BagSlotCount(), 15);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, Halvoran::GameText::GS("[ItemSlot.d4a216b1e3d05cf15cc4e61f02f9d70d]"));
    EXPECT_TRUE(toasts[0].needNote) << "the shortage goes to the notes";
}

// Despite the message's name, the item it opens is the second one given. The message therefore
// needs at least two slots, and one that comes earlier must leave the detail panel hidden.
TEST_F(AirBagFormTest, TheFirstEquipmentDetailWaitsForTheSlotsToExist) {
    Give(ItemType::Equip, 1);
    auto second = Give(ItemType::Equip, 2);
    // OpenBag would wait for the full page, so the form is opened directly and the loop stops on
    // the first frame it exists, before the second slot is there.
    ui->Open<AirBag>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover);
    AirBag* bag = nullptr;
    for (int i = 0; i < 60 && !bag; ++i) {
        Frames(1);
        bag = ui->Get<AirBag>();
    }
    ASSERT_NE(bag, nullptr);
    ASSERT_LT(bag->CurSlots().size(), 2u) << "the slots arrive after the form";
    ui->SendUIMessage("AirBagShowFirstEquipInfo", std::any());
    EXPECT_FALSE(bag->m_ItemInfoItemInfo->IsShown());

    for (int i = 0; i < 120 && bag->CurSlots().size() < AirBag::kSlotsPerPage; ++i) Frames(1);
    // The same message is sent again once the page is complete, and now it has an item to show.
    ui->SendUIMessage("AirBagShowFirstEquipInfo", std::any());
    EXPECT_TRUE(bag->m_ItemInfoItemInfo->IsShown());
    EXPECT_EQ(bag->m_ItemInfoItemInfo->CurLogic(), second);
}

// Equipment is shown before materials, so slots 0 and 1 hold the two marked items and slot 2 the
// one to keep. After the abandon the bag closes the gap and the kept item moves to slot 0.
TEST_F(AirBagFormTest, BatchAbandonListsTheMarkedItemsAndThrowsThemAwayTogether) {
    auto first = Give(ItemType::Equip, 1);
    auto second = Give(ItemType::Equip, 2);
    auto kept = Give(ItemType::Material, 3, 4);
    AirBag* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    bag->m_BatchAbandonButton->Press();
    ASSERT_TRUE(AbandonItemInfo::IsBatchAbandon);
    bag->CurSlots()[0]->OnClickSlot();
    bag->CurSlots()[1]->OnClickSlot();
    // An empty slot holds nothing to mark.
    bag->CurSlots()[7]->OnClickSlot();
    // The cards for marked items are made over later frames, so the selection cannot be counted
    // right after the clicks.
    Frames(5);
    auto* panel = bag->m_AbandonItemInfoAbandonItemInfo;
    ASSERT_EQ(panel->SelectedItemSlots().size(), 2u);
    EXPECT_TRUE(first->IsBatchAbandonChoosed());

    panel->btnAbandon->Press();
    Frames(2);
    ConfirmDialog();
    EXPECT_EQ(player->GotItems()[ItemType::Equip].size(), 0u);
    ASSERT_EQ(player->GotItems()[ItemType::Material].size(), 1u);
    EXPECT_EQ(player->GotItems()[ItemType::Material][0], kept);
    EXPECT_TRUE(panel->SelectedItemSlots().empty());
    EXPECT_FALSE(AbandonItemInfo::IsBatchAbandon);
    EXPECT_EQ(bag->CurSlots()[0]->SlotLogic()->CurLogic(), kept);
}

// No frame runs between the two clicks, so the mark is gone while its card may still be on the
// way. The five frames after them give a late card time to turn up, and it must not join the
// selection.
TEST_F(AirBagFormTest, AMarkTakenBackBeforeItsCardArrivesLeavesNoCard) {
    auto item = Give(ItemType::Equip, 1);
    AirBag* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    bag->m_BatchAbandonButton->Press();
    bag->CurSlots()[0]->OnClickSlot();
    bag->CurSlots()[0]->OnClickSlot();
    Frames(5);
    EXPECT_FALSE(item->IsBatchAbandonChoosed());
    EXPECT_TRUE(bag->m_AbandonItemInfoAbandonItemInfo->SelectedItemSlots().empty());
}

TEST_F(AirBagFormTest, ConfirmingWithNothingMarkedOnlyToasts) {
    Give(ItemType::Equip, 1);
    AirBag* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    bag->m_BatchAbandonButton->Press();
    // Entering batch mode may toast by itself, so the record is emptied just before the button
    // under test.
    toasts.clear();
    bag->m_AbandonItemInfoAbandonItemInfo->btnAbandon->Press();
    Frames(2);
    EXPECT_EQ(ui->Get<Halvoran::ConfirmPanel>(), nullptr);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(toasts[0].needNote);
}

// Tries three gifts in turn: to a character who is no partner, to a partner with a quality that
// has no gift row, and a valid one. The first two must stop before the confirm dialog and leave
// the item and the partner's remaining 2 gifts as they were, and the third uses up one gift and
// the item.
TEST_F(AirBagFormTest, AGiftGoesOnlyToAPartnerAndOnlyWithItsFavourRow) {
    auto item = Give(ItemType::Equip, 1);
    AirBag* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ItemInfo* info = bag->m_ItemInfoItemInfo;
    ItemInfo::IsGift = true;

    auto stranger = std::make_shared<Halvoran::NpcLogic>();
    ItemInfo::GiftTarget = stranger;
    info->Show(item);
    {
        // Each attempt has its own capture in its own block, so a message from one cannot satisfy
        // the check of the other.
        engine::LogCapture log;
        info->Give();
        Frames(2);
        EXPECT_TRUE(log.Contains("a gift needs a partner character"));
    }
    EXPECT_EQ(ui->Get<Halvoran::ConfirmPanel>(), nullptr);

    auto partner = std::make_shared<Halvoran::PartnerLogic>();
    partner->SetCanGiveTimes(2);
    ItemInfo::GiftTarget = partner;
    // The cast forces a quality for which the gift table has no row, leaving the lookup as the one
    // thing that can fail for this partner.
    item->SetQuality(static_cast<ItemQuality>(9));
    info->Show(item);
    {
        engine::LogCapture log;
        info->Give();
        Frames(2);
        EXPECT_TRUE(log.Contains("no gift row for the quality 9"));
    }
    EXPECT_EQ(ui->Get<Halvoran::ConfirmPanel>(), nullptr);
    EXPECT_EQ(partner->CanGiveTimes(), 2);
    EXPECT_EQ(player->GotItems()[ItemType::Equip].size(), 1u);

    item->SetQuality(ItemQuality::Blue);
    // The gain comes from the loaded tables, so the test keeps the old value and checks that it
    // rises instead of fixing an amount.
    const float favour = partner->Favorability();
    info->Give();
    Frames(2);
    ConfirmDialog();
    EXPECT_EQ(partner->CanGiveTimes(), 1);
    EXPECT_GT(partner->Favorability(), favour);
    EXPECT_EQ(player->GotItems()[ItemType::Equip].size(), 0u);
    EXPECT_FALSE(ItemInfo::IsGift) << "the bag ends gift mode after a gift";
}

// Twelve items fill the 12 slots, so each request for one more slot is refused. What changes
// between the calls is whether the refusal also offers the extra bag.
TEST_F(AirBagFormTest, AFullBagOffersTheExtraBagOnceItsTimerHasRunOut) {
    for (int i = 0; i < 12; ++i) Give(ItemType::Equip, i + 1);
    // One capture spans the whole test and keeps its text, so the check that the panel was not
    // asked for must come before the call that asks for it.
    engine::LogCapture log;
    EXPECT_FALSE(player->JudgeHasEnoughSlot(1));
    Frames(1);
    EXPECT_FALSE(log.Contains("SpeedUpPanel")) << "30 seconds must pass after the start";
    // Setting the time to zero ends the wait at once, so the test need not run 30 seconds of
    // frames.
    Halvoran::ADMgr::Instance()->SetShowAdBagTime(0);
    EXPECT_FALSE(player->JudgeHasEnoughSlot(1));
    Frames(1);
    EXPECT_TRUE(log.Contains("SpeedUpPanel")) << "the banner is asked for (not registered here)";
    // Asking for the panel grants nothing: the extra bag and its slots must not appear before the
    // offer is taken.
    EXPECT_FALSE(player->HasAdBag());
    EXPECT_EQ(player->BagSlotCount(), 12);

    player->SetHasAdBag(true);
    toasts.clear();
    EXPECT_FALSE(player->JudgeHasEnoughSlot(1));
    Frames(1);
    EXPECT_TRUE(toasts.empty()) << "the extra bag is taken already";
}

}  // namespace
}  // namespace dialog_tests
