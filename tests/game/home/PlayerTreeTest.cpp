// The player's side of the spirit tree: burying and taking out, the slot states they bring, the slots
// the tree's level opens, the notes, the yearly tree work, the special-effect setters, the first-tree
// guide and reloading the tree after a save.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/TreeConfig.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/home/TreeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "game/mainui/WndName.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/TreeTestFixture.h"
#include "tests/game/support/MessageSpy.h"

using namespace Halvoran;
using Config::ItemQuality;
using Config::ItemType;
using Slots = std::vector<TreeSlotPos>;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

bool Has(const TreeLogic& tree, TreeStateType t) {
    return std::find(tree.StateTypes().begin(), tree.StateTypes().end(), t) != tree.StateTypes().end();
}

std::shared_ptr<ItemLogic> Equip(int id, ItemQuality quality) {
    auto item = std::make_shared<EquipItemLogic>();
    item->SetType(ItemType::Equip);
    item->SetId(id);
    item->SetQuality(quality);
    return item;
}

// Records its loads in a shared log.
class LoggingItem : public ItemLogic {
public:
    explicit LoggingItem(std::vector<std::string>* log) : log_(log) {}
    // The base Load is not called, so this item adds its id to the log and does nothing more.
    void Load() override { log_->push_back("item " + std::to_string(Id())); }

private:
    std::vector<std::string>* log_;
};

}  // namespace

TEST_F(TreeTest, BuryingOneOfAStackLeavesTheRestInTheBag) {
    auto row = ConfigDataMgr::GetMaterialById(1);
    ASSERT_TRUE(row);
    auto stack = std::make_shared<MaterialLogic>();
    stack->Init(*row);
    // A count above one is what forces a split: the bag keeps 4 and the slot gets a separate item
    // with count 1.
    stack->SetCount(5);
    ASSERT_TRUE(player->AddItem(stack, false, false, true));

    player->SetTreeItem(TreeSlotPos::First, stack);
    EXPECT_EQ(player->GetItemCountById(ItemType::Material, 1), 4);
    auto buried = player->GetItemBySlot(TreeSlotPos::First);
    ASSERT_TRUE(buried);
    // The cast brings both pointers to one type for the comparison. A shared object would tie the
    // buried item to the bag's stack, and a change to one count would show in the other.
    EXPECT_NE(buried, std::static_pointer_cast<ItemLogic>(stack)) << "a new object of its own";
    EXPECT_TRUE(std::dynamic_pointer_cast<MaterialLogic>(buried));
    EXPECT_EQ(buried->Id(), 1);
    EXPECT_EQ(buried->Count(), 1);
    EXPECT_TRUE(Has(*tree, TreeStateType::Loose));
    EXPECT_TRUE(Has(*tree, TreeStateType::Benefit));
}

TEST_F(TreeTest, BuryingAnEquipmentTakesTheObjectItselfAndAnOccupiedSlotRefuses) {
    auto sword = Equip(3, ItemQuality::White);
    ASSERT_TRUE(player->AddItem(sword, false, false, true));
    player->SetTreeItem(TreeSlotPos::First, sword);
    EXPECT_EQ(player->GetItemBySlot(TreeSlotPos::First), sword);
    // at throws for a missing key, so contains is asked first. Either no Equip entry or an empty
    // one counts as gone.
    EXPECT_FALSE(player->GotItems().contains(ItemType::Equip) &&
                 !player->GotItems().at(ItemType::Equip).empty());

    auto other = Equip(4, ItemQuality::White);
    ASSERT_TRUE(player->AddItem(other, false, false, true));
    player->SetTreeItem(TreeSlotPos::First, other);
    EXPECT_EQ(player->GetItemBySlot(TreeSlotPos::First), sword);
    EXPECT_EQ(player->GotItems().at(ItemType::Equip).size(), 1u) << "the refused item stays in the bag";
}

TEST_F(TreeTest, TakingOutReturnsTheItemAndSaves) {
    auto sword = Equip(3, ItemQuality::White);
    // Placed in the map directly, so the slot is full without the states or saves that burying may
    // bring.
    player->TreeItems()[TreeSlotPos::First] = sword;
    saves = 0;
    player->TakeOutTreeItem(TreeSlotPos::First);
    EXPECT_FALSE(player->JudgeHasTreeItem(TreeSlotPos::First));
    ASSERT_TRUE(player->GotItems().contains(ItemType::Equip));
    EXPECT_EQ(player->GotItems().at(ItemType::Equip).front(), sword);
    EXPECT_GE(saves, 1);
    EXPECT_TRUE(Has(*tree, TreeStateType::Loose));
    EXPECT_FALSE(Has(*tree, TreeStateType::Benefit)) << "nothing lies buried any more";

    Forget();
    player->TakeOutTreeItem(TreeSlotPos::Second);
    EXPECT_TRUE(treeMessages.empty()) << "an empty slot changes nothing";
}

TEST_F(TreeTest, TheSlotStateFollowsWhatLiesBuried) {
    // The first level takes white items in one slot.
    player->UnlockTreeSlot(TreeSlotPos::Second);
    auto white = Equip(1, ItemQuality::White);
    auto blue = Equip(2, ItemQuality::Blue);
    auto third = Equip(3, ItemQuality::White);
    for (const auto& item : {white, blue, third}) ASSERT_TRUE(player->AddItem(item, false, false, true));

    struct Step {
        const char* name;
        bool bury;
        TreeSlotPos pos;
        std::shared_ptr<ItemLogic> item;
        bool benefit, overQua, overCount;
    };
    // The steps run in order on one tree, and each row holds the states after its step. One blue
    // item is enough to replace Benefit with OverQua. The third bury goes into a slot that was not
    // opened, which makes three items for two slots and adds OverCount. Removing the blue one
    // cures both at once, as two white items fit two slots.
    const Step steps[] = {
        {"a white item is within quality", true, TreeSlotPos::First, white, true, false, false},
        {"one item above is enough", true, TreeSlotPos::Second, blue, false, true, false},
        {"three items in two slots", true, TreeSlotPos::Third, third, false, true, true},
        {"taking the blue one out", false, TreeSlotPos::Second, nullptr, true, false, false},
        {"taking one more out", false, TreeSlotPos::First, nullptr, true, false, false},
        {"taking the last out", false, TreeSlotPos::Third, nullptr, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.bury)
            player->SetTreeItem(s.pos, s.item);
        else
            player->TakeOutTreeItem(s.pos);
        EXPECT_EQ(Has(*tree, TreeStateType::Benefit), s.benefit);
        EXPECT_EQ(Has(*tree, TreeStateType::OverQua), s.overQua);
        EXPECT_EQ(Has(*tree, TreeStateType::OverCount), s.overCount);
    }
}

TEST_F(TreeTest, TheTreesSlotCountOpensTheFirstTwoSlots) {
    struct Case {
        const char* name;
        bool hasTree;
        int level;  // the ladder: 1 and 2 have one slot, 3 has two
        Slots before, after;
    };
    // Slots already open keep their place and newly opened ones go to the end, so {Third} becomes
    // {Third, First, Second}. With one slot, Second is dropped and First is added. Third stays in
    // all three cases, as the tree's count covers just the first two.
    const Case cases[] = {
        {"one slot locks the second",
         true,
         1,
         {TreeSlotPos::Second, TreeSlotPos::Third},
         {TreeSlotPos::Third, TreeSlotPos::First}},
        {"two slots",
         true,
         3,
         {TreeSlotPos::Third},
         {TreeSlotPos::Third, TreeSlotPos::First, TreeSlotPos::Second}},
        {"no tree locks both",
         false,
         1,
         {TreeSlotPos::First, TreeSlotPos::Second, TreeSlotPos::Third},
         {TreeSlotPos::Third}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree = Plant(kLivelyKind);
        player->SetLifeTimeLimit(1e7);
        player->SetLifeTime(1e7);
        while (tree->Lv() < c.level) tree->Upgrade();
        if (!c.hasTree) player->SetTreeLogic(nullptr);
        // Written after the upgrades and the possible removal of the tree, since those can change
        // the open slots by themselves.
        player->UnLockedTreeSlot() = c.before;
        // Clears messages from planting and upgrading, so the count of 1 is RefreshTreeSlot's own.
        Forget();
        player->RefreshTreeSlot();
        EXPECT_EQ(player->UnLockedTreeSlot(), c.after);
        EXPECT_EQ(Sent("TreePanelRefreshSlotInfo"), 1);
    }
    // Another count locks both as well (the third slot is bought, never opened here).
    tree = Plant(kLivelyKind);
    player->UnLockedTreeSlot() = {TreeSlotPos::First, TreeSlotPos::Second};
    // The newly planted tree stands at the first level, whose row is index 0 of the list.
    // SetLvEffect reads the row again and brings the player's slots in line, without a direct call
    // to RefreshTreeSlot.
    ConfigDataMgr::GetTreeConfig()->TreeLvDatas[0].SlotCount = 5;
    tree->SetLvEffect();
    EXPECT_EQ(tree->SlotCount(), 5);
    EXPECT_TRUE(player->UnLockedTreeSlot().empty());
}

TEST_F(TreeTest, SlotQuestionsCountBuriedItemsAgainstUnlockedSlots) {
    struct Case {
        const char* name;
        Slots unlocked;
        Slots filled;
        // In the table canBury is false just where three items lie buried; it is true even with
        // nothing unlocked. overSlot turns true where two items face one open slot.
        bool canBury, overSlot;
        // First is also the answer when no open slot is empty, as in the rows with nothing
        // unlocked and with all three full, so it does not prove that First is free.
        TreeSlotPos empty;
        bool secondChoosable;
    };
    const Case cases[] = {
        {"nothing unlocked", {}, {}, true, false, TreeSlotPos::First, false},
        {"the second open and empty", {TreeSlotPos::Second}, {}, true, false, TreeSlotPos::Second, true},
        {"all three full",
         {TreeSlotPos::First, TreeSlotPos::Second, TreeSlotPos::Third},
         {TreeSlotPos::First, TreeSlotPos::Second, TreeSlotPos::Third},
         false,
         false,
         TreeSlotPos::First,
         false},
        {"three open, two full",
         {TreeSlotPos::Third, TreeSlotPos::First, TreeSlotPos::Second},
         {TreeSlotPos::First, TreeSlotPos::Third},
         true,
         false,
         TreeSlotPos::Second,
         true},
        {"a locked slot still holding its item",
         {TreeSlotPos::First},
         {TreeSlotPos::First, TreeSlotPos::Second},
         true,
         true,
         TreeSlotPos::First,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->UnLockedTreeSlot() = c.unlocked;
        player->TreeItems().clear();
        for (TreeSlotPos pos : c.filled) player->TreeItems()[pos] = Equip(1, ItemQuality::White);
        EXPECT_EQ(player->JudgeCanBuryIn(), c.canBury);
        EXPECT_EQ(player->JudgeOverSlot(), c.overSlot);
        EXPECT_EQ(player->GetEmptyTreeSlot(), c.empty);
        EXPECT_EQ(player->JudgeTreeSlotCanChoose(TreeSlotPos::Second), c.secondChoosable);
    }
    player->UnLockedTreeSlot() = {};
    player->UnlockTreeSlot(TreeSlotPos::Third);
    player->UnlockTreeSlot(TreeSlotPos::Third);
    EXPECT_EQ(player->UnLockedTreeSlot(), Slots{TreeSlotPos::Third}) << "no repeats";
    player->LockTreeSlot(TreeSlotPos::First);
    player->LockTreeSlot(TreeSlotPos::Third);
    EXPECT_TRUE(player->UnLockedTreeSlot().empty());
}

TEST_F(TreeTest, TheNotesKeepTheNewestTwentyFive) {
    // One note more than the limit: note 1 is dropped from the front, and the newest stands at the
    // back.
    for (int i = 1; i <= 26; ++i) player->AddTreeNote("note " + std::to_string(i));
    ASSERT_EQ(player->TreeNotes().size(), 25u);
    EXPECT_EQ(player->TreeNotes().front(), "note 2");
    EXPECT_EQ(player->TreeNotes().back(), "note 26");
}

TEST_F(TreeTest, TheYearlyTreeWorkRunsOnlyWithATreeAndTheCycleFromTheSecondLevel) {
    struct Case {
        const char* name;
        int highLv;
        bool cycle;
    };
    const Case cases[] = {{"the first level", 1, false}, {"the second level", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree = Plant(kLivelyKind);
        tree->SetCurHealth(50);
        tree->SetState(TreeStateType::Loose);
        // A duration this short lets a single yearly run finish the cycle, which resets it to 100
        // and pays money. At the first level it must still read 1.5.
        tree->SetDuration(1.5f);
        // The levels in the case names are this value of the player; the tree itself is not
        // upgraded.
        player->SetHighLv(c.highLv);
        player->SetTreeEventTime(55);
        const double money = player->Money();
        player->RefreshTree(1);
        EXPECT_FLOAT_EQ(tree->CurHealth(), 51) << "2.2 - 1.5 rounds up to 1";
        EXPECT_FLOAT_EQ(player->TreeEventTime(), 54);
        EXPECT_FLOAT_EQ(tree->StateDuration().at(TreeStateType::Loose), 9);
        EXPECT_FLOAT_EQ(tree->Duration(), c.cycle ? 100 : 1.5f);
        EXPECT_EQ(player->Money() > money, c.cycle);
    }
    player->SetTreeLogic(nullptr);
    player->SetTreeEventTime(55);
    player->RefreshTree(1);
    EXPECT_FLOAT_EQ(player->TreeEventTime(), 55) << "no tree, no tree work";
}

TEST_F(TreeTest, TreeEventsComeOnTheirTimer) {
    // Every shipped draw finds an event and notes it.
    auto drawn = [&] { return static_cast<int>(player->TreeNotes().size()); };
    player->SetTreeEventTriYear(30);
    // 1.5 - 0.4 = 1.1 years left bring no event, while 1.1 - 0.2 = 0.9 do, so the timer fires
    // before it reaches 0.
    player->SetTreeEventTime(1.5f);
    player->RefreshTreeEventTime(0.4f);
    EXPECT_EQ(drawn(), 0);
    player->RefreshTreeEventTime(0.2f);
    EXPECT_EQ(drawn(), 1);
    EXPECT_FLOAT_EQ(player->TreeEventTime(), 30) << "a fixed interval";

    // A negative interval means none is fixed, and the next wait is a random whole number from 50
    // to 69.
    player->SetTreeEventTriYear(-1);
    for (int i = 0; i < 20; ++i) {
        player->SetTreeEventTime(0.5f);
        player->RefreshTreeEventTime(0);
        const float next = player->TreeEventTime();
        EXPECT_TRUE(next >= 50 && next <= 69 && next == static_cast<int>(next)) << next;
    }
    // 1 + 20 draws stay under the 25 notes the player keeps, so the number of notes still equals
    // the number of draws. With five more passes it would not.
    EXPECT_EQ(drawn(), 21);
}

TEST_F(TreeTest, SpecialEffectSettersReachTheTree) {
    tree->SetCurHealth(10);
    player->SetTreeLowLimit(5);
    EXPECT_FLOAT_EQ(tree->CurHealth(), 10) << "a floor below the health changes nothing";
    // Raising the floor above the health of 10 lifts the tree at once, with no yearly refresh in
    // between.
    player->SetTreeLowLimit(40);
    EXPECT_FLOAT_EQ(tree->CurHealth(), 40);
    EXPECT_EQ(tree->StateTypes().front(), TreeStateType::Health);

    tree->SetCurTabuValue(10);
    // A negative limit sets no aim, so the value of 10 is kept.
    player->SetAimTabuLimit(-1);
    EXPECT_FLOAT_EQ(tree->CurTabuValue(), 10);
    player->SetAimTabuLimit(60);
    EXPECT_FLOAT_EQ(tree->CurTabuValue(), 60);

    // Without a tree the setters must still store their values and must not reach for the missing
    // tree.
    player->SetTreeLogic(nullptr);
    player->SetTreeLowLimit(80);
    player->SetAimTabuLimit(30);
    EXPECT_FLOAT_EQ(player->TreeLowLimit(), 80) << "kept without a tree";
}

TEST_F(TreeTest, TheFirstTreeGuideWritesItsNoteOnce) {
    game_test_support::MessageSpy<WndName> shown{"ChangePanelShowSpecificWnd"};
    player->StartTreeGuide();
    ASSERT_EQ(player->TreeNotes().size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], WndName::MainWnd);

    // A guide in this list is not started again, so the test enters it by hand to make the next
    // call a repeat.
    player->FinishGuides().push_back(GuideType::FindTree);
    player->StartTreeGuide();
    EXPECT_EQ(player->TreeNotes().size(), 1u) << "a finished guide writes nothing";
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TreeTest, LoadTreeLoadsTheTreeThenTheBuriedItems) {
    std::vector<std::string> order;
    // The tree's own load has no log to write to, so its icon message stands for it in the order.
    HotFix::CoreHotFix::UI->RegisterUIMessageReceiver(
        "TreePanelSetCurTreeIcon",
        HotFix::UI::MessageReceiver([&](const std::any&) { order.push_back("tree"); }));
    for (int id : {1, 2}) {
        auto item = std::make_shared<LoggingItem>(&order);
        item->SetId(id);
        // Item 1 goes into Third and item 2 into First, yet item 1 loads first: the items load in
        // the order they were put in, not in slot order.
        player->TreeItems()[id == 1 ? TreeSlotPos::Third : TreeSlotPos::First] = item;
    }
    player->LoadTree();
    EXPECT_EQ(order, (std::vector<std::string>{"tree", "item 1", "item 2"}));

    order.clear();
    player->SetTreeLogic(nullptr);
    player->LoadTree();
    EXPECT_EQ(order, (std::vector<std::string>{"item 1", "item 2"})) << "the items load without a tree";
}

TEST_F(TreeTest, ALifeWithItsTreeSurvivesTheSaveGraph) {
    // First is already open in the fixture, which is why the copy lists First before Third.
    player->UnlockTreeSlot(TreeSlotPos::Third);
    player->TreeItems()[TreeSlotPos::Third] = Equip(5, ItemQuality::Blue);
    player->AddTreeNote("a note");
    player->SetTreeEventTime(12);
    tree->SetCurHealth(25);
    tree->SetHasPest(true);
    tree->SetState(TreeStateType::PestOrDry);

    std::string error;
    // The copy goes through the save graph, so a field the graph left out would not carry its
    // value over and would fail below.
    auto copy = engine::save::DeepCopy(player, &error);
    ASSERT_TRUE(copy) << error;
    ASSERT_TRUE(copy->TreeLogic());
    EXPECT_FLOAT_EQ(copy->TreeLogic()->CurHealth(), 25);
    EXPECT_TRUE(copy->TreeLogic()->HasPest());
    EXPECT_EQ(copy->UnLockedTreeSlot(), (Slots{TreeSlotPos::First, TreeSlotPos::Third}));
    EXPECT_EQ(copy->TreeNotes(), std::vector<std::string>{"a note"});
    EXPECT_FLOAT_EQ(copy->TreeEventTime(), 12);
    ASSERT_TRUE(copy->JudgeHasTreeItem(TreeSlotPos::Third));

    // The copy becomes the current player before its tree loads, so code that asks for the current
    // player during the load finds the copy and not the original.
    PlayerLogic::SetCurrent(copy);
    Forget();
    copy->LoadTree();
    EXPECT_TRUE(copy->TreeLogic()->Inited());
    EXPECT_NEAR(copy->TreeLogic()->ChangeTreeHealthSpeed(), -0.4f - 3, 1e-5);
    EXPECT_EQ(Sent("ChangePanelSetTreeIcon"), 1);
}
