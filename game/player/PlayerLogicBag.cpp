// The player's bag: storage per item type, slots, stacking, entering and leaving, load repair and job
// rewards.
#include <algorithm>
#include <any>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/RewardBoxData.h"
#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeLogic.h"
#include "game/items/AirBag.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "game/mainui/WndName.h"
#include "game/missions/RushJobRewardInfoPara.h"
#include "game/platform/ADMgr.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::ItemType;

constexpr const char* kBagFullKey = "[PlayerLogic.Bag.c5cc5e9959673f107bd1d459ded45fac]";
constexpr const char* kJobDoneKey = "[PlayerLogic.Bag.e334377c59b2417234defa9242674ad8]";
constexpr const char* kJobFailedKey = "[PlayerLogic.Bag.b0e8b03d8db78d1b4897263b4ab01a47]";
// Equipment of these ids comes from events that run their own guide.
constexpr int32_t kNoGuideEquipFirst = 49;
constexpr int32_t kNoGuideEquipLast = 69;

// Does nothing while the UI component is unset, so bag code may call it before any form can exist.
void CloseForm(const char* name) {
    if (HotFix::CoreHotFix::UI) FormsByName::Close("PlayerLogic", name);
}

// The four item types that count as tradable; one held entry of any of them is enough for
// JudgeAirBagHasCanTransactionItem.
bool CanTransaction(ItemType type) {
    return type == ItemType::Herb || type == ItemType::Elixir || type == ItemType::Equip ||
           type == ItemType::Fish;
}

// An equipment leaving the bag stops working: its effect goes off while it is still listed as worn.
void TakeOffEquip(PlayerLogic& player, const std::shared_ptr<ItemLogic>& item) {
    auto equip = std::dynamic_pointer_cast<EquipItemLogic>(item);
    if (!equip) return;
    auto& worn = player.EquipLogics();
    if (std::find(worn.begin(), worn.end(), equip) == worn.end()) return;
    equip->TakeEffect(&player, false);
    // The search is repeated because TakeEffect receives the player and could change the worn
    // list, which would leave an earlier iterator dangling.
    auto it = std::find(worn.begin(), worn.end(), equip);
    if (it != worn.end()) worn.erase(it);
}

}  // namespace

// Returns the first entry with this id, or null. It uses find rather than operator[], so asking
// about a type never held creates no empty list for it.
std::shared_ptr<ItemLogic> PlayerLogic::FindById(Config::ItemType type, int32_t id) const {
    auto list = gotItems.find(type);
    if (list == gotItems.end()) return nullptr;
    for (const auto& item : list->second)
        if (item && item->Id() == id) return item;
    return nullptr;
}

// True means the item is now in the bag, either as its own entry or merged into a stack. A load
// call and a null item both return false before anything changes. Equipment takes effect as soon
// as it enters through the free-slot path.
bool PlayerLogic::AddItem(std::shared_ptr<ItemLogic> logic, bool isLoad, bool needSave, bool isNew) {
    if (isLoad) return false;
    if (!logic) {
        engine::Log::Error("PlayerLogic: AddItem without an item");
        return false;
    }
    if (JudgeHasEnoughSlot(1)) {
        if (gotItems.contains(logic->Type()))
            AddItemToAirBag(logic);
        else
            gotItems[logic->Type()].push_back(logic);
        if (auto equip = std::dynamic_pointer_cast<EquipItemLogic>(logic)) {
            equipLogics.push_back(equip);
            // The equipment is listed as worn before its effect goes on, and TakeOffEquip mirrors
            // this by switching the effect off before unlisting it.
            equip->TakeEffect(this, true);
            GeneralInfoLogic::Instance()->AddGotEquip(equip->Id(), false, isNew, equip->Quality());
            bool guided =
                std::find(finishGuides.begin(), finishGuides.end(), GuideType::Equip) != finishGuides.end();
            // The equip guide starts only while it is unfinished and no homeLogic exists. The main
            // window is brought up and three forms are closed first.
            if (!guided && !homeLogic) {
                Post("ChangePanelShowSpecificWnd", std::any(WndName::MainWnd));
                CloseForm("ShopPanel");
                CloseForm("SectFairyland");
                CloseForm("HangPanel");
                // Both bounds are inclusive: ids 49 and 69 skip the guide, while 48 and 70 show
                // it.
                if (equip->Id() < kNoGuideEquipFirst || equip->Id() > kNoGuideEquipLast)
                    Post("AirBagShowEquipGuide");
            }
        }
        if (needSave) ProfileMgr::RequestSave();
        Post("AirBagSetBagTipState", std::any(true));
        Post("AirBagRefreshSlotInfo");
        // A Xinfa is recorded under its quality, everything else under its id, so the numbers in
        // the Xinfa list must not be read as item ids.
        if (dynamic_cast<XinfaLogic*>(logic.get()))
            RefreshGotItem(ItemType::Xinfa, static_cast<int32_t>(logic->Quality()));
        else
            RefreshGotItem(logic->Type(), logic->Id());
        return true;
    }
    // With no free slot, an item can still enter if its type stacks and the same id is already
    // held, since merging uses no new slot.
    if (AirBag::JudgeItemCanHeap(logic->Type()) && JudgeAirBagHasAimTypeItem(*logic)) {
        AddItemToAirBag(logic);
        return true;
    }
    Toast(GameText::GS(kBagFullKey), false);
    return false;
}

// Not a pure query: when slots are short it also opens the bag ad, so every caller that asks can
// trigger it.
bool PlayerLogic::JudgeHasEnoughSlot(int count) {
    if (GetFreeAirBagCount() >= count) return true;
    ADMgr::Instance()->ShowAdBag();
    return false;
}

// Applies the same two tests as AddItem, a free slot or a stack to join, without moving the item.
bool PlayerLogic::JudgeCanAddToBag(const std::shared_ptr<ItemLogic>& logic) {
    if (!logic) return false;
    if (JudgeHasEnoughSlot(1)) return true;
    return AirBag::JudgeItemCanHeap(logic->Type()) && JudgeAirBagHasAimTypeItem(*logic);
}

// An unknown position and an empty tree slot both answer false, so false does not always mean a
// full bag.
bool PlayerLogic::JudgeCanAddToBag(TreeSlotPos pos) {
    auto it = treeItems.find(pos);
    if (it == treeItems.end() || !it->second) return false;
    return JudgeCanAddToBag(it->second);
}

// Type and id must both match; another item of the same type is not enough to stack on.
bool PlayerLogic::JudgeAirBagHasAimTypeItem(const ItemLogic& logic) const {
    return FindById(logic.Type(), logic.Id()) != nullptr;
}

// Places an item without checking slots, saving or posting to the UI, so callers decide whether
// there is room.
void PlayerLogic::AddItemToAirBag(std::shared_ptr<ItemLogic> logic) {
    if (!logic) return;
    if (AirBag::JudgeItemCanHeap(logic->Type())) {
        if (auto held = FindById(logic->Type(), logic->Id())) {
            // Only the count is carried over: 3 held plus 2 incoming gives a held stack of 5. The
            // incoming object itself does not join the bag, so later changes must go to the held
            // one.
            held->SetCount(held->Count() + logic->Count());
            return;
        }
    }
    gotItems[logic->Type()].push_back(std::move(logic));
}

// Keeps each id once per type. Removing items does not touch this record, so it tells what was
// ever obtained, not what is held now.
void PlayerLogic::RefreshGotItem(Config::ItemType type, int32_t id) {
    auto& ids = hasGotItems[type];
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

void PlayerLogic::RemoveItem(const std::shared_ptr<ItemLogic>& logic) {
    // A stack of two or more is left untouched here; RemoveItemByCount is the way to reduce one.
    if (!logic || logic->Count() > 1) return;
    TakeOffEquip(*this, logic);
    auto list = gotItems.find(logic->Type());
    if (list == gotItems.end()) return;
    // Matches the very same object, not an equal id, so a twin with the same id stays in the bag.
    auto it = std::find(list->second.begin(), list->second.end(), logic);
    if (it != list->second.end()) list->second.erase(it);
}

void PlayerLogic::RemoveItemByCount(Config::ItemType type, int32_t id, int32_t count) {
    auto list = gotItems.find(type);
    if (list == gotItems.end()) return;
    auto& items = list->second;
    auto it = std::find_if(items.begin(), items.end(), [id](const auto& x) { return x && x->Id() == id; });
    if (it == items.end()) return;
    // This copy keeps the item alive after the erase below, because TakeOffEquip still needs it.
    std::shared_ptr<ItemLogic> item = *it;
    item->SetCount(item->Count() - count);
    // With 5 held, taking 3 leaves 2 and the entry stays; taking 5 leaves 0, so the entry goes and
    // its slot is freed.
    if (item->Count() > 0) return;
    items.erase(it);
    TakeOffEquip(*this, item);
}

// Reads the first matching entry only; separate entries sharing an id are not added together.
int32_t PlayerLogic::GetItemCountById(Config::ItemType type, int32_t id) const {
    auto item = FindById(type, id);
    return item ? item->Count() : 0;
}

// Counts entries, not amounts: a stack of 30 herbs, two pieces of equipment and a lake pearl use 1
// + 2 + 1 = 4 slots.
int32_t PlayerLogic::GetUsedCount() const {
    int32_t used = lakePearl ? 1 : 0;
    for (const auto& [type, items] : gotItems) used += static_cast<int32_t>(items.size());
    return used;
}

bool PlayerLogic::JudgeAirBagHasCanTransactionItem() const {
    for (const auto& [type, items] : gotItems)
        for (const auto& item : items)
            if (item && CanTransaction(item->Type())) return true;
    return false;
}

void PlayerLogic::ClearBag() {
    // Equipment must come off before the clear, since equipLogics shares ownership and would
    // otherwise keep the pieces listed with their effects on.
    for (const auto& [type, items] : gotItems)
        for (const auto& item : items) TakeOffEquip(*this, item);
    gotItems.clear();
    // The samsara item survives a clear: it is put back through AddItem, which also requests a
    // save and refreshes the bag UI.
    if (samsaraLogic) AddItem(samsaraLogic, false, true, true);
}

// Inserts directly, with no slot check, save or UI post. An existing Samsara key stops it, so
// repeated calls add no second copy.
void PlayerLogic::AddSamsara() {
    if (!samsaraLogic || gotItems.contains(ItemType::Samsara)) return;
    gotItems[ItemType::Samsara].push_back(samsaraLogic);
}

// Derives the type from the runtime class. The first matching cast wins, so a class derived from
// one tested earlier takes that earlier type. A class not listed keeps the type it had.
void PlayerLogic::SetItemTypeHelp(ItemLogic* l) {
    if (!l) return;
    if (dynamic_cast<XinfaLogic*>(l))
        l->SetType(ItemType::Xinfa);
    else if (dynamic_cast<RewardBoxLogic*>(l))
        l->SetType(ItemType::Box);
    else if (dynamic_cast<HerbLogic*>(l))
        l->SetType(ItemType::Herb);
    else if (dynamic_cast<ElixirLogic*>(l))
        l->SetType(ItemType::Elixir);
    else if (dynamic_cast<EquipItemLogic*>(l))
        l->SetType(ItemType::Equip);
    else if (dynamic_cast<MaterialLogic*>(l))
        l->SetType(ItemType::Material);
}

// Load runs while the bag is being iterated, so an item's Load must not add or remove bag entries.
void PlayerLogic::LoadItems() {
    for (const auto& [type, items] : gotItems)
        for (const auto& item : items)
            if (item) item->Load();
}

// Refiles items stored under None into the list of their real type. Null entries are dropped on
// the way.
void PlayerLogic::DealGotItems() {
    auto none = gotItems.find(ItemType::None);
    if (none == gotItems.end()) return;
    // The list is detached first, so that adding to gotItems inside the loop cannot disturb the
    // iteration.
    const ItemList old = std::move(none->second);
    none->second.clear();
    ItemList untyped;
    for (const auto& item : old) {
        if (!item) continue;
        SetItemTypeHelp(item.get());
        // Refiling an item its class cannot type would drop it with the None key: it stays there.
        if (item->Type() == ItemType::None) {
            engine::Log::Error("PlayerLogic: bag item " + std::to_string(item->Id()) +
                               " has no item type; kept under None");
            untyped.push_back(item);
            continue;
        }
        // Bypasses AddItem, so refiling needs no free slot and triggers no equip effect or guide.
        // Stackable items merge with a stack already held under their type.
        AddItemToAirBag(item);
    }
    if (untyped.empty())
        gotItems.erase(ItemType::None);
    else
        gotItems[ItemType::None] = std::move(untyped);
}

// Empties the rolled rewards and the obtained infos of each held box together, so neither outlives
// the other.
void PlayerLogic::ResetBoxRealRewards() {
    auto boxes = gotItems.find(ItemType::Box);
    if (boxes == gotItems.end()) return;
    for (const auto& item : boxes->second) {
        auto* box = dynamic_cast<RewardBoxLogic*>(item.get());
        if (!box) continue;
        box->RealRewards().clear();
        box->ClearGotInfos();
    }
}

// If the bag holds the box that the Bet level row names, marks it as obtained and forces its count
// to 1, whatever the stack size was. Without the row or the box nothing changes.
void PlayerLogic::SetOldSaveHasGotDDBoxItem() {
    auto row = ConfigDataMgr::GetRewardBoxDataByLv(Config::RewardBoxLv::Bet, false);
    if (!row) return;
    auto held = FindById(ItemType::Box, row->Id);
    if (!held) return;
    hasDDBox = true;
    held->SetCount(1);
}

// Counts reward entries that are real items, not their amounts: two real items and one other
// reward give 2. An empty list leaves the stored count as it was.
void PlayerLogic::GetRewardsNeedAirBagCount(RushJobRewardInfoPara& p) const {
    if (p.Rewards().empty()) return;
    int32_t count = 0;
    for (const auto& reward : p.Rewards())
        if (reward && AirBag::IsRealItem(reward->RewardType())) ++count;
    p.SetRealItemCounts(count);
}

void PlayerLogic::DealRewards(RushJobRewardInfoPara& p) {
    GetRewardsNeedAirBagCount(p);
    std::string text;
    if (p.MissionSuccess()) {
        text = GameText::GS(kJobDoneKey);
        std::string listed;
        // Every reward is granted; one that records no text at once is only left out of the list.
        for (const auto& reward : p.Rewards()) {
            if (!reward) continue;
            // Forget does not wait for the grant to finish, so the loop below sees only the
            // records already written at this point.
            reward->GetReward(this, true, false, true, nullptr).Forget();
            for (const auto& record : reward->GotInfoParas())
                if (record) listed += record->RewardDesc() + ",";
        }
        // Drops the trailing comma, turning "A,B," into "A,B". The check matters because pop_back
        // on an empty string is undefined.
        if (!listed.empty()) listed.pop_back();
        text += listed;
    } else {
        text = GameText::GS(kJobFailedKey);
    }
    if (!text.empty()) Toast(std::move(text), true);
}

}  // namespace Halvoran
