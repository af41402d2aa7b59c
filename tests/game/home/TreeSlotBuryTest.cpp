// The tree window's bury page: the slots and their frames, the bury tip, the chooser's two steps (an item,
// then a slot) for burying and taking out, the refusals, and buying the third slot for premium stones.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "game/ads/ADPanel.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/home/TreeLogic.h"
#include "game/home/TreePanel.h"
#include "game/home/TreeSlot.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/PlayerItemSlot.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/TreePanelTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace {

using namespace Halvoran;
using Config::ItemQuality;
using Config::ItemType;
using Config::TreeStateType;

// The last part of the two locked keys is the same, but the scope differs: one is used when the
// chooser refuses a slot, the other when the slot itself is clicked. Tests that tell the two paths
// apart depend on this.
constexpr const char* kNoItemKey = "[TreePanelLogic.3192ca96d090c113563a04700355d27e]";
constexpr const char* kNoSlotKey = "[TreePanelLogic.7bffa308eab6550ac9844c670c24bb84]";
constexpr const char* kPanelLockedKey = "[TreePanelLogic.8bb2e2a399300c7a291aa4448b64c081]";
constexpr const char* kSlotLockedKey = "[TreeSlot.8bb2e2a399300c7a291aa4448b64c081]";
constexpr const char* kBagFullKey = "[TreePanelLogic.c5cc5e9959673f107bd1d459ded45fac]";

// Adds a planted tree of kind 1 and a listener for bag redraws to the window fixture. Tests put
// items in the bag or the slots first and then call OpenBury, so the page is drawn from the
// finished state.
class TreeSlotBuryTest : public TreePanelTest {
protected:
    void SetUp() override {
        TreePanelTest::SetUp();
        tree = Plant(1);
        // Listening starts before the test puts anything in the bag, so the count may already
        // include those additions. Tests that look at the count clear it first.
        bagRefreshes.Listen({"AirBagRefreshSlotInfo"});
    }
    // Returns null when the window did not open, without pressing anything, and leaves the
    // assertion to the test.
    TreePanel* OpenBury() {
        TreePanel* form = Open();
        if (form) form->m_BuryButton->Press();
        return form;
    }
    // Looks for the state anywhere in the tree's list, because the order of the list does not
    // matter to these tests.
    bool Has(TreeStateType t) const {
        const auto& s = tree->StateTypes();
        return std::find(s.begin(), s.end(), t) != s.end();
    }

    std::shared_ptr<TreeLogic> tree;
    game_test_support::MessageSpy<> bagRefreshes;
};

// A new player has one open slot and two locked ones, so a single page shows both looks. The item
// goes straight into the first slot, without the chooser.
TEST_F(TreeSlotBuryTest, TheBuryPageShowsTheSlotsByTheirLockAndContent) {
    auto herb = BagItem(ItemType::Herb, 1, ItemQuality::White);
    player->SetTreeItem(TreeSlotPos::First, herb);
    TreePanel* form = OpenBury();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Active(form->m_BuryPartRectTransform));
    EXPECT_TRUE(Active(form->m_BuryBtnPartRectTransform));
    EXPECT_FALSE(Active(form->m_PlantPartRectTransform));
    EXPECT_FALSE(Active(form->m_BtnPanelRectTransform));

    TreeSlot* first = form->m_FirstSlotTreeSlot;
    EXPECT_FALSE(Active(first->imgLock));
    EXPECT_FALSE(Active(first->addSymbol));
    EXPECT_TRUE(Active(first->imgIcon));
    // A locked slot shows its lock and nothing else: no plus sign, no icon and no ad mark.
    for (TreeSlot* locked : {form->m_SecondSlotTreeSlot, form->m_ThirdSlotTreeSlot}) {
        EXPECT_TRUE(Active(locked->imgLock));
        EXPECT_FALSE(Active(locked->addSymbol));
        EXPECT_FALSE(Active(locked->imgIcon));
        EXPECT_FALSE(Active(locked->adTip));
    }
    EXPECT_TRUE(form->m_BuryOutButton->IsInteractable());
    // Burying stays possible although the one open slot is taken. The button is switched off only
    // when three slots are unlocked and filled.
    EXPECT_TRUE(form->m_BuryInButton->IsInteractable()) << "fewer than three slots are unlocked";
    EXPECT_EQ(form->m_BuryTipText->text(), "") << "within quality and slots";

    form->m_ReturnBuryButton->Press();
    EXPECT_FALSE(Active(form->m_BuryPartRectTransform));
    EXPECT_TRUE(Active(form->m_PlantPartRectTransform));
    EXPECT_TRUE(Active(form->m_BtnPanelRectTransform));
}

// Walks the whole burying path and tries to skip a step at each stage. A refusal shows a toast and
// leaves the chooser where it was, so the test can go on from the same step.
TEST_F(TreeSlotBuryTest, BuryingTakesAnItemThenASlot) {
    auto herb = BagItem(ItemType::Herb, 1, ItemQuality::White);
    TreePanel* form = OpenBury();
    ASSERT_NE(form, nullptr);

    form->m_BuryInButton->Press();
    EXPECT_EQ(form->CurBuryPanelState(), BuryPanelState::ChooseItem);
    EXPECT_TRUE(Active(form->m_ChooseItemRectTransform));
    form->m_ConfirmItemButton->Press();
    EXPECT_EQ(ToastsOf(kNoItemKey), 1);
    EXPECT_EQ(form->CurBuryPanelState(), BuryPanelState::ChooseItem);

    ASSERT_TRUE(Pick(form, herb));
    EXPECT_EQ(form->CurChosenLogic(), herb);
    form->m_ConfirmItemButton->Press();
    EXPECT_EQ(form->CurBuryPanelState(), BuryPanelState::ChooseSlot);
    EXPECT_TRUE(Active(form->m_ChooseSlotRectTransform));
    EXPECT_EQ(form->m_ChooseSlotTitleText->text(), T("[TreePanelLogic.6348fc5ffdf61e17f5954b276eb506c3]"));

    form->m_ConfirmSlotButton->Press();
    EXPECT_EQ(ToastsOf(kNoSlotKey), 1);
    // A locked slot is refused at the click, not at the confirmation, so the choice stays empty.
    form->m_ChooseSecondButton->Press();
    EXPECT_EQ(ToastsOf(kPanelLockedKey), 1) << "the second slot's level is not reached";
    EXPECT_EQ(form->CurChosenSlot(), nullptr);

    form->m_ChooseFirstButton->Press();
    EXPECT_EQ(form->CurChosenSlot(), form->m_FirstSlotTreeSlot);
    EXPECT_TRUE(Active(form->m_FirstSlotTreeSlot->chosenTip));
    // Cleared just before confirming, so the redraw counted below comes from the burying itself.
    bagRefreshes.Clear();
    form->m_ConfirmSlotButton->Press();
    // Burying moves the item: it must be in the slot and gone from the bag, or it would exist
    // twice.
    EXPECT_EQ(player->GetItemBySlot(TreeSlotPos::First), herb);
    EXPECT_FALSE(InBag(herb));
    EXPECT_GE(bagRefreshes.Count(), 1) << "the bag redraws";
    // Burying brings two states at once: Loose from the disturbed soil and Benefit from the item.
    EXPECT_TRUE(Has(TreeStateType::Loose));
    EXPECT_TRUE(Has(TreeStateType::Benefit));
    // Finishing closes the chooser and forgets both the item and the slot. A choice left over
    // could be applied the next time the chooser opens.
    EXPECT_EQ(form->CurBuryPanelState(), BuryPanelState::Close);
    EXPECT_EQ(form->CurChosenSlot(), nullptr);
    EXPECT_EQ(form->CurChosenLogic(), nullptr);
    EXPECT_FALSE(Active(form->m_FirstSlotTreeSlot->chosenTip));
    EXPECT_TRUE(Active(form->m_FirstSlotTreeSlot->imgIcon));
    EXPECT_TRUE(form->m_BuryOutButton->IsInteractable());
}

// Choosing moves nothing. The item stays in the bag until the slot step is confirmed, so stepping
// back only has to clear the choice and its mark.
TEST_F(TreeSlotBuryTest, ReturningStepsBackThroughTheChooser) {
    auto herb = BagItem(ItemType::Herb, 1, ItemQuality::White);
    TreePanel* form = OpenBury();
    ASSERT_NE(form, nullptr);
    form->m_BuryInButton->Press();
    ASSERT_TRUE(Pick(form, herb));
    form->m_ConfirmItemButton->Press();
    form->m_ChooseFirstButton->Press();
    form->m_ReturnChoSlotButton->Press();
    EXPECT_EQ(form->CurBuryPanelState(), BuryPanelState::ChooseItem) << "burying goes back to the item step";
    EXPECT_EQ(form->CurChosenSlot(), nullptr);
    EXPECT_FALSE(Active(form->m_FirstSlotTreeSlot->chosenTip));
    // The second return leaves the chooser altogether, and only now is the chosen item dropped.
    form->m_ReturnItemButton->Press();
    EXPECT_EQ(form->CurBuryPanelState(), BuryPanelState::Close);
    EXPECT_EQ(form->CurChosenLogic(), nullptr);
    EXPECT_TRUE(InBag(herb));
}

// Taking out starts directly at the slot step, since the slot already determines the item. The
// refusal and the success run on the same item, which shows that the refused attempt changed
// nothing.
TEST_F(TreeSlotBuryTest, TakingOutSkipsEmptySlotsAndRefusesAFullBag) {
    auto herb = BagItem(ItemType::Herb, 1, ItemQuality::White);
    player->SetTreeItem(TreeSlotPos::First, herb);
    TreePanel* form = OpenBury();
    ASSERT_NE(form, nullptr);

    // A full bag first: the item stays.
    player->SetBagSlotCount(0);
    bagRefreshes.Clear();
    // The value false in the message opens the chooser for taking out, the same mode the button
    // leads to.
    Corvane::Framework::Runtime::HotFix::CoreHotFix::UI->SendUIMessage("TreePanelShowBuryInOrOutPanel",
                                                                       std::any(false));
    EXPECT_FALSE(form->IsBuryIn());
    EXPECT_EQ(form->CurBuryPanelState(), BuryPanelState::ChooseSlot);
    EXPECT_FALSE(Active(form->m_ChooseSlotTipText)) << "shown only when the tree suffers from its slots";
    form->m_ChooseFirstButton->Press();
    form->m_ConfirmSlotButton->Press();
    EXPECT_EQ(ToastsOf(kBagFullKey), 1);
    EXPECT_EQ(player->GetItemBySlot(TreeSlotPos::First), herb);
    // A refused removal must not send a redraw either, because the bag has not changed.
    EXPECT_EQ(bagRefreshes.Count(), 0);

    // With 30 slots there is room again. Pressing the button once more starts the choice afresh
    // after the refusal.
    player->SetBagSlotCount(30);
    form->m_BuryOutButton->Press();
    form->m_ChooseFirstButton->Press();
    EXPECT_EQ(form->CurChosenSlot(), form->m_FirstSlotTreeSlot);
    form->m_ConfirmSlotButton->Press();
    EXPECT_EQ(player->GetItemBySlot(TreeSlotPos::First), nullptr);
    EXPECT_TRUE(InBag(herb));
    EXPECT_GE(bagRefreshes.Count(), 1) << "the bag redraws";
    // Benefit came from the buried item, so it has to end when the item leaves. With no item left,
    // the button for taking out is switched off too.
    EXPECT_FALSE(Has(TreeStateType::Benefit));
    EXPECT_FALSE(form->m_BuryOutButton->IsInteractable());

    // Nothing left to take: the empty slot does not fit the mode.
    form->m_BuryOutButton->Press();
    form->m_ChooseFirstButton->Press();
    EXPECT_EQ(form->CurChosenSlot(), nullptr);
}

// The bag holds one item of each sort: a herb, a Samsara item, and two pieces of equipment that
// differ only in being refined. Two of the four may be offered, the herb and the unrefined piece.
TEST_F(TreeSlotBuryTest, TheItemStepOffersNeitherSamsaraItemsNorRefinedEquipment) {
    auto herb = BagItem(ItemType::Herb, 1, ItemQuality::White);
    auto samsara = BagItem(ItemType::Samsara, 1, ItemQuality::White);
    auto refined = std::make_shared<EquipItemLogic>();
    refined->SetType(ItemType::Equip);
    refined->SetIsRefine(true);
    player->AddItem(refined, false, false, true);
    auto plain = std::make_shared<EquipItemLogic>();
    plain->SetType(ItemType::Equip);
    player->AddItem(plain, false, false, true);
    TreePanel* form = OpenBury();
    ASSERT_NE(form, nullptr);
    const auto offered = form->BuryCandidates();
    auto has = [&](const std::shared_ptr<ItemLogic>& item) {
        return std::find(offered.begin(), offered.end(), item) != offered.end();
    };
    EXPECT_TRUE(has(herb));
    EXPECT_TRUE(has(plain));
    EXPECT_FALSE(has(samsara));
    EXPECT_FALSE(has(refined));

    form->m_BuryInButton->Press();
    // Pick waits until the offered cards are there before it gives up, so the count of cards right
    // after it is reliable. It presses nothing when no card matches.
    EXPECT_FALSE(Pick(form, samsara)) << "an item the list does not offer has no card";
    ASSERT_EQ(form->PlayerItemSlotList().size(), 2u);
    EXPECT_EQ(form->CurChosenLogic(), nullptr);
    ASSERT_TRUE(Pick(form, plain));
    EXPECT_EQ(form->CurChosenLogic(), plain);
    // The card is remembered because the next pick changes the window's current card, and the mark
    // on this older one still has to be checked.
    PlayerItemSlot* chosen = form->CurChosenItemSlot();
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(Active(chosen->chooseTip));
    ASSERT_TRUE(Pick(form, herb));
    EXPECT_FALSE(Active(chosen->chooseTip)) << "picking another card unmarks the first";
    EXPECT_EQ(form->CurChosenLogic(), herb);
}

// One tree gets both troubles at once, a blue item above its quality and a second item beyond its
// open slots, so the tip has to combine both warnings.
TEST_F(TreeSlotBuryTest, TheTipWarnsOfItemsAboveQualityAndBeyondTheSlots) {
    // Two items where one slot is unlocked: one lies in a slot that has since locked again.
    auto blue = BagItem(ItemType::Herb, 1, ItemQuality::Blue);
    auto white = BagItem(ItemType::Herb, 2, ItemQuality::White);
    // The order matters: the second slot is unlocked, filled and then locked again, which leaves
    // two items against one open slot.
    player->UnlockTreeSlot(TreeSlotPos::Second);
    player->SetTreeItem(TreeSlotPos::First, blue);
    player->SetTreeItem(TreeSlotPos::Second, white);
    player->LockTreeSlot(TreeSlotPos::Second);
    // The tree's slot states are worked out again after the lock, so that they are up to date
    // before the window opens.
    tree->SetSlotState();
    TreePanel* form = OpenBury();
    ASSERT_NE(form, nullptr);
    // The expected tip has two lines: the first text stands alone, and the other two are joined
    // without a break after it.
    EXPECT_EQ(form->m_BuryTipText->text(), T("[TreePanelLogic.a20d1fe7d9cd76cbf16b19fb8cc4061e]") + "\n" +
                                               T("[TreePanelLogic.3f93c832b2ead90feaddf715f2ba74ce]") +
                                               T("[TreePanelLogic.b98239e10c4e2a2c8517ec3cdd9ce808]"));
    // The locked slot hides its item and refuses both the slot click and the chooser.
    TreeSlot* second = form->m_SecondSlotTreeSlot;
    EXPECT_FALSE(Active(second->imgIcon));
    toasts.clear();
    // The same locked slot is tried from both sides. Clicking it gives the slot's own text, and
    // choosing it in the chooser gives the panel's text, so the toasts are cleared between the
    // two.
    second->button->Press();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, T(kSlotLockedKey));
    form->m_BuryOutButton->Press();
    toasts.clear();
    form->m_ChooseSecondButton->Press();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, T(kPanelLockedKey));
    EXPECT_EQ(form->CurChosenSlot(), nullptr);
    Corvane::Framework::Runtime::HotFix::CoreHotFix::UI->SendUIMessage("TreePanelShowBuryInOrOutPanel",
                                                                       std::any(false));
    EXPECT_TRUE(Active(form->m_ChooseSlotTipText)) << "the tree suffers from its slots";
}

// What a click does depends on the slot's content. An empty slot starts burying at the item step,
// and a filled one starts taking out at the slot step.
TEST_F(TreeSlotBuryTest, ClickingAnUnlockedSlotOpensTheChooserForIt) {
    auto herb = BagItem(ItemType::Herb, 1, ItemQuality::White);
    TreePanel* form = OpenBury();
    ASSERT_NE(form, nullptr);
    form->m_FirstSlotTreeSlot->button->Press();
    EXPECT_TRUE(form->IsBuryIn());
    EXPECT_EQ(form->CurBuryPanelState(), BuryPanelState::ChooseItem);

    form->m_ReturnItemButton->Press();
    // The item is placed while the window is open, so the second click has to go by the slot's
    // present content and not by how it looked on opening.
    player->SetTreeItem(TreeSlotPos::First, herb);
    form->m_FirstSlotTreeSlot->button->Press();
    EXPECT_FALSE(form->IsBuryIn());
    EXPECT_EQ(form->CurBuryPanelState(), BuryPanelState::ChooseSlot);
}

// The price is tried just below, exactly at and above 100 stones, from both places that offer the
// slot. 99 is refused and stays 99, 100 leaves 0, and 250 leaves 150.
TEST_F(TreeSlotBuryTest, TheThirdSlotIsBoughtOnceForAHundredStones) {
    struct Case {
        const char* name;
        bool fromSlot;
        int stones;
        bool bought;
        int left;
    };
    for (const Case& c :
         {Case{"slot, too few", true, 99, false, 99}, Case{"slot, exactly", true, 100, true, 0},
          Case{"chooser, plenty", false, 250, true, 150}}) {
        SCOPED_TRACE(c.name);
        // The player is shared by the cases, so the slot bought in one case has to be locked again
        // before the next.
        player->LockTreeSlot(TreeSlotPos::Third);
        GeneralInfoLogic::Instance()->SetXianShiCount(c.stones);
        TreePanel* form = OpenBury();
        ASSERT_NE(form, nullptr);
        toasts.clear();
        // The slot and the chooser refuse with texts from their own scopes, so the expected key is
        // built from the path taken.
        const std::string scope = c.fromSlot ? "TreeSlot" : "TreePanelLogic";
        if (c.fromSlot) {
            form->m_ThirdSlotTreeSlot->button->Press();
        } else {
            // The chooser reaches its slot step for burying only after an item is chosen, so this
            // path needs something in the bag first.
            auto herb = BagItem(ItemType::Herb, 1, ItemQuality::White);
            form->m_BuryInButton->Press();
            ASSERT_TRUE(Pick(form, herb));
            form->m_ConfirmItemButton->Press();
            form->m_ChooseThirdButton->Press();
        }
        Frames(2);
        // The ad form offers the slot without a video: accepting buys it at once.
        ADPanel* offer = ui->Get<ADPanel>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->m_ConfirmInfoText->text(), "是否花费100仙石开启第三个槽位？");
        EXPECT_FALSE(offer->m_ADIconBkgRectTransform->gameObject()->activeSelf()) << "no video";
        // The stones are counted before and after accepting, so a charge made on merely showing
        // the offer would be noticed.
        EXPECT_EQ(GeneralInfoLogic::Instance()->XianShiCount(), c.stones) << "the offer costs nothing";
        offer->m_ConfirmButton->Press();
        Frames(2);
        EXPECT_EQ(ui->Get<ADPanel>(), nullptr);
        EXPECT_EQ(GeneralInfoLogic::Instance()->XianShiCount(), c.left);
        EXPECT_EQ(form->m_ThirdSlotTreeSlot->IsUnlocked(), c.bought);
        // Success and refusal each show exactly one toast. The success text is the same on both
        // paths, while the refusal depends on the scope.
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_FALSE(toasts[0].needNote);
        EXPECT_EQ(toasts[0].info, c.bought ? "花费100仙石，开启了第三个槽位"
                                           : T("[" + scope + ".7d12f1e4e11fa2786e68bc02668c2168]"));
        EXPECT_EQ(Active(form->m_ThirdSlotTreeSlot->imgLock), !c.bought) << "the slots refresh";
        // The window is closed so that the next case opens a new one, with the slot locked again
        // and the new number of stones.
        form->m_CloseButton->Press();
        Frames(2);
    }
}

// Burying is switched off only under both conditions: three open slots and an item in each. The
// first test of this class shows the other side, where one filled slot among locked ones leaves
// the button on.
TEST_F(TreeSlotBuryTest, WithAllThreeSlotsUnlockedAndFilledNothingMoreCanBeBuried) {
    player->UnlockTreeSlot(TreeSlotPos::Second);
    player->UnlockTreeSlot(TreeSlotPos::Third);
    for (TreeSlotPos pos : {TreeSlotPos::First, TreeSlotPos::Second, TreeSlotPos::Third})
        player->SetTreeItem(pos, BagItem(ItemType::Herb, 1 + static_cast<int>(pos), ItemQuality::White));
    TreePanel* form = OpenBury();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->m_BuryInButton->IsInteractable());
    EXPECT_TRUE(form->m_BuryOutButton->IsInteractable());
}

}  // namespace
