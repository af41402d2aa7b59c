// The player's side of the spirit tree: the buried items and their slots, the tree notes, the first-tree
// guide, the yearly tree work and reloading the tree after a save was read.
#include <algorithm>
#include <any>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/RewardBoxData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/home/TreeLogic.h"
#include "game/items/AirBag.h"
#include "game/items/ItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "game/mainui/WndName.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::ItemType;

constexpr const char* kTreeGuideNoteKey = "[PlayerLogic.Tree.0eea75344c876cb0f40dff3fe584a35f]";
constexpr std::size_t kTreeNoteLimit = 25;
// Tree events come every 50 to 69 years unless a fixed interval is set.
constexpr int kTreeEventMinYears = 50;
constexpr int kTreeEventMaxYears = 69;

// One unit of a stacked box or material as an object of its own; null (logged) without its row.
std::shared_ptr<ItemLogic> SingleUnitOf(const ItemLogic& stack) {
    // Anything that is not a material is looked up as a reward box, so callers must pass one of
    // these two kinds.
    if (stack.Type() == ItemType::Material) {
        auto row = ConfigDataMgr::GetMaterialById(stack.Id());
        if (!row) return nullptr;
        auto material = std::make_shared<MaterialLogic>();
        material->Init(*row);
        material->SetCount(1);
        return material;
    }
    auto row = ConfigDataMgr::GetRewardBoxDataById(stack.Id());
    if (!row) return nullptr;
    auto box = std::make_shared<RewardBoxLogic>();
    box->Init(*row, Config::MissionType::Normal, Config::StandPoint::Normal);
    box->SetType(ItemType::Box);
    box->SetCount(1);
    return box;
}

// A slot may be present in the map with a null item, so the size of the map is not the number of
// buried items.
std::size_t BuriedCount(const engine::OrderedMap<TreeSlotPos, std::shared_ptr<ItemLogic>>& items) {
    return static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [](const auto& entry) { return entry.second != nullptr; }));
}

}  // namespace

// Moves one item from the bag into an empty slot; a filled slot leaves everything as it was.
// Whether the slot is unlocked is not checked here, which is what JudgeTreeSlotCanChoose answers.
void PlayerLogic::SetTreeItem(TreeSlotPos pos, const std::shared_ptr<ItemLogic>& item) {
    if (JudgeHasTreeItem(pos)) return;
    if (!item) {
        engine::Log::Error("PlayerLogic: SetTreeItem without an item");
        return;
    }
    std::shared_ptr<ItemLogic> buried;
    if (AirBag::JudgeItemCanHeap(item->Type())) {
        // The single unit is made before the stack is reduced, so a missing row costs the player
        // nothing. A stack of 7 becomes 6 in the bag and a separate object with count 1 in the
        // slot.
        buried = SingleUnitOf(*item);
        if (!buried) {
            engine::Log::Error("PlayerLogic: no row for item " + std::to_string(item->Id()) +
                               "; nothing is buried");
            return;
        }
        RemoveItemByCount(item->Type(), item->Id(), 1);
    } else {
        // An item that does not stack is moved as it is, so the slot holds the same object the bag
        // held.
        RemoveItem(item);
        buried = item;
    }
    // The slot is filled before the tree is updated, so whatever the tree reads back from the
    // player is current.
    TreeItems()[pos] = std::move(buried);
    if (treeLogic) {
        treeLogic->SetState(TreeStateType::Loose);
        treeLogic->SetSlotState();
    }
}

void PlayerLogic::TakeOutTreeItem(TreeSlotPos pos) {
    // This pointer keeps the item alive while it passes from the slot to the bag. The key is
    // erased too, not just set to null.
    std::shared_ptr<ItemLogic> item = GetItemBySlot(pos);
    if (!item) return;
    AddItem(item, false, true, true);
    TreeItems().erase(pos);
    if (treeLogic) {
        treeLogic->SetState(TreeStateType::Loose);
        treeLogic->SetSlotState();
    }
}

// Gives null both for a slot missing from the map and for one holding null, so JudgeHasTreeItem
// treats the two alike. The lookup adds no entry.
std::shared_ptr<ItemLogic> PlayerLogic::GetItemBySlot(TreeSlotPos pos) const {
    auto it = treeItems.find(pos);
    return it == treeItems.end() ? nullptr : it->second;
}

bool PlayerLogic::JudgeHasTreeItem(TreeSlotPos pos) const {
    return GetItemBySlot(pos) != nullptr;
}

void PlayerLogic::UnlockTreeSlot(TreeSlotPos pos) {
    // No slot is entered twice, because the size of this list serves as the number of unlocked
    // slots. Its order also decides which slot GetEmptyTreeSlot offers first.
    if (std::find(unLockedTreeSlot.begin(), unLockedTreeSlot.end(), pos) == unLockedTreeSlot.end())
        unLockedTreeSlot.push_back(pos);
}

void PlayerLogic::LockTreeSlot(TreeSlotPos pos) {
    auto it = std::find(unLockedTreeSlot.begin(), unLockedTreeSlot.end(), pos);
    if (it != unLockedTreeSlot.end()) unLockedTreeSlot.erase(it);
}

void PlayerLogic::RefreshTreeSlot() {
    // Without a tree the count is 0, and any count other than 1 or 2 locks both slots. Locking
    // leaves buried items in place, which is the state JudgeOverSlot detects.
    const int32_t count = treeLogic ? treeLogic->SlotCount() : 0;
    if (count == 1) {
        UnlockTreeSlot(TreeSlotPos::First);
        LockTreeSlot(TreeSlotPos::Second);
    } else if (count == 2) {
        UnlockTreeSlot(TreeSlotPos::First);
        UnlockTreeSlot(TreeSlotPos::Second);
    } else {
        LockTreeSlot(TreeSlotPos::First);
        LockTreeSlot(TreeSlotPos::Second);
    }
    Post("TreePanelRefreshSlotInfo");
}

bool PlayerLogic::JudgeTreeSlotCanChoose(TreeSlotPos pos) const {
    const bool unlocked =
        std::find(unLockedTreeSlot.begin(), unLockedTreeSlot.end(), pos) != unLockedTreeSlot.end();
    return unlocked && !JudgeHasTreeItem(pos);
}

bool PlayerLogic::JudgeCanBuryIn() const {
    if (unLockedTreeSlot.size() < 3) return true;
    return BuriedCount(treeItems) < unLockedTreeSlot.size();
}

bool PlayerLogic::JudgeOverSlot() const {
    // True when slots were locked under buried items: two items with one slot left gives 2 > 1.
    return BuriedCount(treeItems) > unLockedTreeSlot.size();
}

TreeSlotPos PlayerLogic::GetEmptyTreeSlot() const {
    for (TreeSlotPos pos : unLockedTreeSlot)
        if (!JudgeHasTreeItem(pos)) return pos;
    // With no free slot the answer is still First, so the result alone does not prove that a slot
    // is empty. SetTreeItem refuses a filled one.
    return TreeSlotPos::First;
}

void PlayerLogic::AddTreeNote(const std::string& info) {
    // Newest notes are at the end; the 26th pushes out the oldest.
    treeNotes.push_back(info);
    while (treeNotes.size() > kTreeNoteLimit) treeNotes.erase(treeNotes.begin());
}

// Does nothing once the guide is finished. It does not mark the guide finished itself, so calling
// it again before then adds another note.
void PlayerLogic::StartTreeGuide() {
    if (std::find(finishGuides.begin(), finishGuides.end(), GuideType::FindTree) != finishGuides.end())
        return;
    AddTreeNote(GameText::Format("PlayerLogic", kTreeGuideNoteKey, {TotalLifeTime()}));
    Post("ChangePanelShowSpecificWnd", std::any(WndName::MainWnd));
    GuidePanel::Request(GuideType::FindTree, [] {
        Post("AirBagHideBag");
        FormsByName::Open("PlayerLogic", "TreePanel");
    });
}

void PlayerLogic::StartSacrificeGuide() {
    if (std::find(finishGuides.begin(), finishGuides.end(), GuideType::FindSacrifice) != finishGuides.end())
        return;
    Post("ChangePanelShowSpecificWnd", std::any(WndName::MainWnd));
    GuidePanel::Request(GuideType::FindSacrifice, [] { FormsByName::Open("PlayerLogic", "SacrificeWnd"); });
}

// The order matters when an event replaces the tree: the health and state steps act on the tree
// held from the start, while RefreshTreeDuration reads the player's current one and checks it for
// null again.
void PlayerLogic::RefreshTree(float years) {
    if (!treeLogic) return;
    // Held: a tree event may replace the tree on the player while this step runs.
    std::shared_ptr<Halvoran::TreeLogic> tree = treeLogic;
    tree->ChangeHealth(years);
    RefreshTreeEventTime(years);
    tree->RefreshStateDuration(years);
    if (HighLv() > 1) RefreshTreeDuration(years);
}

void PlayerLogic::RefreshTreeEventTime(float years) {
    // One event at most comes from a call, and time overshot is dropped: with 3 years left, a step
    // of 10 gives one event and a fresh wait.
    treeEventTime -= years;
    if (treeEventTime >= 1) return;
    // The event runs before the next wait is set, so an interval it changes applies at once, while
    // a wait it writes itself is overwritten.
    TriggerTreeEvent(false);
    treeEventTime =
        treeEventTriYear > 0
            ? treeEventTriYear
            : static_cast<float>(engine::Random::Range(kTreeEventMinYears, kTreeEventMaxYears + 1));
}

void PlayerLogic::RefreshTreeDuration(float years) {
    if (!treeLogic) return;
    treeLogic->SetDuration(treeLogic->Duration() - years);
    // The effect fires when less than one full year is left: 2.5 less 2 leaves 0.5 and triggers
    // it. The duration is not renewed in this method.
    if (treeLogic->Duration() < 1) treeLogic->TriggerDurationEffect();
}

void PlayerLogic::LoadTree() {
    if (treeLogic) treeLogic->Load();
    for (const auto& [pos, item] : TreeItems())
        if (item) item->Load();
}

// Raising the limit lifts a weaker tree to it: with a limit of 30, health 20 becomes 30 and health
// 50 stays. Without a tree the limit is just stored.
void PlayerLogic::SetTreeLowLimit(float v) {
    treeLowLimit = v;
    if (treeLogic && v > treeLogic->CurHealth()) treeLogic->SetCurHealth(v);
}

void PlayerLogic::SetAimTabuLimit(float v) {
    aimTabuLimit = v;
    // A positive limit is written straight into the tree as its present value, whether that was
    // higher or lower. Zero or less is stored and leaves the tree alone.
    if (treeLogic && v > 0) treeLogic->SetCurTabuValue(v);
}

}  // namespace Halvoran
