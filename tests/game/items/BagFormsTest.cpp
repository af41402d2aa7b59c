// The handbook and the batch-use form on their templates: handbook pages reuse their slots and make one
// per entry however refreshes overlap; the batch-use form counts within the stack and commits its count.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/EquipConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/SuperEquipConfig.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/items/BatchUsePanel.h"
#include "game/items/ItemLogic.h"
#include "game/items/ItemManual.h"
#include "game/items/ManualType.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Halvoran::BatchUsePanel;
using Halvoran::ItemManual;
using Halvoran::ManualType;

// Opens the item forms over the loaded tables and a new account. Expected sizes are read from
// those tables, so the tests hold when rows are added, and WaitForSlots bridges the frames in
// which slots are made.
class BagFormsTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/ItemManual.json", "ui/ManualSlot.json", "ui/BatchUsePanel.json"});
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        // Static, so a roaming test would otherwise leave it set for the tests after it.
        BatchUsePanel::IsInRoam = false;
    }
    void TearDown() override {
        Frames(3);
        FormTest::TearDown();
    }
    static std::size_t EquipRows() {
        return Halvoran::ConfigDataMgr::GetEquipConfig()->EquipItamDatas.size();
    }
    static std::size_t SuperRows() {
        return Halvoran::ConfigDataMgr::GetSuperEquipConfig()->BaseItemList.size();
    }
    // Waits for at least this many slots, for up to 600 frames, and returns quietly if they do not
    // come, so callers check the size themselves. When the form already has enough, as on a change
    // to a shorter page, only the three settling frames run.
    static void WaitForSlots(const ItemManual& form, std::size_t count) {
        for (int i = 0; i < 600 && form.Slots().size() < count; ++i) Frames(1);
        Frames(3);
    }
    // Duplicates collapse in the set, so a size equal to the row count shows that no entry has
    // been given two slots.
    static std::set<int32_t> Ids(const ItemManual& form) {
        std::set<int32_t> ids;
        for (auto* slot : form.Slots()) ids.insert(slot->Id());
        return ids;
    }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
};

// Goes from the long page to the short one and back, so the form must first drop slots and then
// add them. The opening assertion guards this: without more equipment rows than super rows the
// test would prove nothing about shrinking.
TEST_F(BagFormsTest, HandbookPagesReuseTheirSlotsAndRebuildAShorterPage) {
    ASSERT_GT(EquipRows(), SuperRows());
    account->GotEquips() = {1, 2, 3};
    ItemManual* form = OpenForm<ItemManual>(std::any(ManualType::Equip));
    ASSERT_NE(form, nullptr);
    WaitForSlots(*form, EquipRows());
    ASSERT_EQ(form->Slots().size(), EquipRows());
    EXPECT_EQ(Ids(*form).size(), EquipRows());

    form->m_SuperEquipButton->Press();
    WaitForSlots(*form, SuperRows());
    EXPECT_EQ(form->CurType(), ManualType::SuperEquip);
    ASSERT_EQ(form->Slots().size(), SuperRows());
    // A copy of the slot pointers, compared on the way back to tell reuse from slots that were
    // made anew with the same content.
    const std::vector<Halvoran::ManualSlot*> shortPage = form->Slots();

    form->m_EquipButton->Press();
    WaitForSlots(*form, EquipRows());
    ASSERT_EQ(form->Slots().size(), EquipRows());
    for (std::size_t i = 0; i < shortPage.size(); ++i)
        EXPECT_EQ(form->Slots()[i], shortPage[i]) << "slot " << i << " is reused";
    // HasGot adds 1 for an owned entry, and the account was given ids 1, 2 and 3 before the form
    // opened, so the sum must be 3.
    std::size_t owned = 0;
    for (auto* slot : form->Slots()) owned += slot->HasGot();
    EXPECT_EQ(owned, 3u);
}

// Asks for the same page three times while its slots are still being made. An older pass that kept
// on adding after a newer one began would leave doubled entries.
TEST_F(BagFormsTest, OverlappingHandbookRefreshesMakeOneSlotPerEntry) {
    ItemManual* form = OpenForm<ItemManual>(std::any(ManualType::Equip));
    ASSERT_NE(form, nullptr);
    // The first page is still being made when the same page is asked for again, twice.
    form->RefreshManualByType(ManualType::Equip);
    Frames(1);
    form->RefreshManualByType(ManualType::Equip);
    WaitForSlots(*form, EquipRows());
    // WaitForSlots stops as soon as the count is reached, so these frames give surplus slots time
    // to appear before the exact count is checked.
    Frames(30);
    EXPECT_EQ(form->Slots().size(), EquipRows());
    EXPECT_EQ(Ids(*form).size(), EquipRows()) << "every entry has exactly one slot";
    // Counts the children in the content as well, which catches a slot that was made but is
    // missing from the form's list.
    EXPECT_EQ(form->m_ContentRect->gameObject()->childCount(), static_cast<int>(EquipRows()));
}

// The account is new and owns nothing, so the first slot is an unowned entry: a click gives one
// toast and the info box stays hidden. Pressing the tab already shown must leave the very same
// slot objects in place.
TEST_F(BagFormsTest, AnUnownedEntryOnlyToastsAndTheClickedTabDoesNotRebuild) {
    ItemManual* form = OpenForm<ItemManual>(std::any(ManualType::Equip));
    ASSERT_NE(form, nullptr);
    WaitForSlots(*form, EquipRows());
    const std::vector<Halvoran::ManualSlot*> before = form->Slots();
    form->m_EquipButton->Press();
    Frames(2);
    EXPECT_EQ(form->Slots(), before);
    toasts.clear();
    form->Slots()[0]->OnClickSlot();
    Frames(2);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(form->m_ManualInfoUIGroup->EngineObject()->activeSelf());
}

// Opens the batch-use form on a material stack of a given size and records each committed count,
// so a test can check both the number and how often it was committed.
class BatchUseTest : public BagFormsTest {
protected:
    BatchUsePanel* OpenWithStack(int count) {
        stack = std::make_shared<Halvoran::ItemLogic>();
        stack->SetType(Halvoran::Config::ItemType::Material);
        stack->SetCount(count);
        Halvoran::BatchUsePara para;
        para.Item = stack;
        para.OnCommit = [this](int n) { committed.push_back(n); };
        return OpenForm<BatchUsePanel>(std::any(para));
    }
    std::shared_ptr<Halvoran::ItemLogic> stack;
    std::vector<int> committed;
};

// On a stack of 3, five presses of plus stop at 3 with the slider at its end, and five of minus
// stop at 0. Confirming 0 toasts and keeps the form open, while confirming 2 commits it, closes
// the form and lets time run again.
TEST_F(BatchUseTest, TheCountStaysWithinTheStackAndCommitsOnConfirm) {
    BatchUsePanel* form = OpenWithStack(3);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TimePaused());
    for (int i = 0; i < 5; ++i) form->m_PlusButton->Press();
    EXPECT_EQ(form->UseCount(), 3);
    EXPECT_FLOAT_EQ(form->m_CountSliderSlider->value(), 1);
    for (int i = 0; i < 5; ++i) form->m_MinusButton->Press();
    EXPECT_EQ(form->UseCount(), 0);

    toasts.clear();
    form->m_ConfirmButton->Press();
    Frames(2);
    EXPECT_EQ(toasts.size(), 1u) << "nothing chosen";
    EXPECT_NE(ui->Get<BatchUsePanel>(), nullptr);
    EXPECT_TRUE(committed.empty());

    // For 3 items the levels are 0, 1/3, 2/3 and 1. The value 0.6 lies about 0.07 from 2/3 and
    // 0.27 from 1/3, so the count becomes 2.
    form->m_CountSliderSlider->SetValue(0.6f);
    EXPECT_EQ(form->UseCount(), 2);
    form->m_ConfirmButton->Press();
    Frames(2);
    // The list holds exactly one entry, so the refused confirmation before it committed nothing
    // and this one committed once.
    EXPECT_EQ(committed, std::vector<int>{2});
    EXPECT_EQ(ui->Get<BatchUsePanel>(), nullptr);
    EXPECT_FALSE(TimePaused());
}

// Opening the form pauses time. Closing it normally resumes time, but with the roaming flag set
// the pause must stay.
TEST_F(BatchUseTest, ClosingWhileRoamingLeavesTimePausedAndAWrongParameterCloses) {
    BatchUsePanel::IsInRoam = true;
    BatchUsePanel* form = OpenWithStack(2);
    ASSERT_NE(form, nullptr);
    form->m_CloseButton->Press();
    Frames(2);
    EXPECT_EQ(ui->Get<BatchUsePanel>(), nullptr);
    EXPECT_TRUE(TimePaused());

    BatchUsePanel::IsInRoam = false;
    // The parameter holds an int where the form expects its BatchUsePara, so no open form may be
    // left behind.
    EXPECT_EQ(OpenForm<BatchUsePanel>(std::any(7)), nullptr);
}

}  // namespace
}  // namespace dialog_tests
