// The spirit tree's events on the player: what the tree and its slots offer to the draw, the draw of a
// normal or a reunion event with its note, and the event's effects on the tree and the buried items.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/RewardData.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/TreeEnums.h"
#include "config/tables/TreeEventData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/TreeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::ItemQuality;
using Config::ItemType;
using Config::RewardType;
using Config::TreeBuffType;
using Config::TreeEventData;
using Config::TreeEventDatabaseType;
using Config::TreeEventPreCondition;

// Takes two arguments, the years lived in total and the event text, and gives the line for the
// tree's notes.
constexpr const char* kEventNoteKey = "[PlayerLogic.Tree.26710fc79079861872213e17070b38a5]";
constexpr const char* kCultivateAddKey = "[PlayerLogic.Tree.2dd982324fd23146bec085b8a4df7c3a]";

// The buried items in slot-map order, empty entries left out.
std::vector<std::pair<TreeSlotPos, std::shared_ptr<ItemLogic>>> Buried(
    engine::OrderedMap<TreeSlotPos, std::shared_ptr<ItemLogic>>& items) {
    // Holding a copy of the pointers lets a caller erase from the slot map or change items while
    // it walks this list, and keeps the items alive meanwhile.
    std::vector<std::pair<TreeSlotPos, std::shared_ptr<ItemLogic>>> buried;
    for (const auto& [pos, item] : items)
        if (item) buried.emplace_back(pos, item);
    return buried;
}

// Accepts the bounds in either order and clamps both between 0 and Red, so the cast yields no
// value outside that range. Range leaves out its upper end, hence hi + 1: bounds 3 and 1, both
// within the limits, draw from 1, 2 and 3.
ItemQuality QualityBetween(int32_t minLv, int32_t maxLv) {
    const int lo = std::clamp(std::min(minLv, maxLv), 0, static_cast<int>(ItemQuality::Red));
    const int hi = std::clamp(std::max(minLv, maxLv), 0, static_cast<int>(ItemQuality::Red));
    return static_cast<ItemQuality>(engine::Random::Range(lo, hi + 1));
}

// A new item for a tree reward row; null for a reward kind the tree does not bury or a missing row.
std::shared_ptr<ItemLogic> MakeBuriedItem(const Config::RewardData& reward) {
    // There are two ways to null: a kind the tree does not bury returns quietly through default,
    // while a missing equip row breaks out of the switch to the warning below it.
    switch (reward.RewardType) {
        case RewardType::Xinfa: {
            auto art = std::make_shared<XinfaLogic>();
            art->Init(QualityBetween(reward.MinLv, reward.MaxLv), Config::StandPoint::Normal, "");
            return art;
        }
        case RewardType::Herb: {
            // Both makers log a table without rows themselves.
            auto herb = std::make_shared<HerbLogic>();
            return herb->Init(reward.MinYear, reward.MaxYear) ? herb : nullptr;
        }
        case RewardType::Elixir: {
            auto elixir = std::make_shared<ElixirLogic>();
            return elixir->Init(reward.MinYear, reward.MaxYear) ? elixir : nullptr;
        }
        case RewardType::Equip: {
            auto row = ConfigDataMgr::GetRandEquipWithTagsData(nullptr, true, reward.Quality);
            if (!row) break;
            auto equip = std::make_shared<EquipItemLogic>();
            equip->Init(*row);
            return equip;
        }
        default:
            return nullptr;
    }
    engine::Log::Warning(
        "PlayerLogic: no row for a buried " +
        std::string(EnumNamesOf(reward.RewardType).NameOf(static_cast<int>(reward.RewardType))) +
        "; nothing is buried");
    return nullptr;
}

// The effects in list order; automatic pest control and watering ends the event at its pest or drought.
void ApplyTreeBuffs(PlayerLogic& player, TreeLogic& tree, const TreeEventData& data) {
    // Order matters, since each effect works on what the earlier ones left: an item buried by one
    // effect can be grown or removed by a later one.
    for (const Config::TreeEventBuffData& buff : data.BuffDatas) {
        switch (buff.Type) {
            case TreeBuffType::Tabu:
                tree.ChangeTabuValue(buff.Value);
                break;
            case TreeBuffType::HerbYear:
                // The buried list is taken afresh for this effect, and the cast passes over items
                // of other kinds. The player's cultivation bonus is added for each herb, so a
                // value of 10 with a bonus of 5 grows it by 15.
                for (const auto& [pos, item] : Buried(player.TreeItems()))
                    if (auto herb = std::dynamic_pointer_cast<HerbLogic>(item))
                        herb->GrowWithoutLimit(buff.Value + player.TreeCultivateAdd());
                break;
            case TreeBuffType::ElixirYear:
                for (const auto& [pos, item] : Buried(player.TreeItems()))
                    if (auto elixir = std::dynamic_pointer_cast<ElixirLogic>(item))
                        elixir->SetElixirQuaByExtraYear(buff.Value + player.TreeCultivateAdd());
                break;
            case TreeBuffType::EquipUpgrade:
                for (const auto& [pos, item] : Buried(player.TreeItems()))
                    if (auto equip = std::dynamic_pointer_cast<EquipItemLogic>(item)) equip->Upgrade();
                break;
            case TreeBuffType::AddPest:
                // This leaves the whole function, not just the switch: effects later in the list
                // are dropped, while those already applied stay.
                if (player.IsAutoPestAndWater()) return;
                tree.SetHasPest(true);
                // The new flag is set before the other one is tested. With the tree already dry,
                // only the panel is told to refresh; otherwise the state changes here.
                if (tree.IsDry())
                    Post("TreePanelRefreshState");
                else
                    tree.SetState(TreeStateType::PestOrDry);
                break;
            case TreeBuffType::ChgToDry:
                if (player.IsAutoPestAndWater()) return;
                tree.SetIsDry(true);
                // Mirror of the pest case: an existing pest means the state is left alone and only
                // the panel refreshes.
                if (tree.HasPest())
                    Post("TreePanelRefreshState");
                else
                    tree.SetState(TreeStateType::PestOrDry);
                break;
            case TreeBuffType::RandRemove: {
                auto buried = Buried(player.TreeItems());
                // Negative values become 0 before the unsigned cast, which could not hold them,
                // and fractions are cut off. With 5 items buried, a value of 2.7 removes 2 and a
                // value of 9 removes 5.
                const std::size_t n =
                    std::min(buried.size(), static_cast<std::size_t>(std::max(0.0f, buff.Value)));
                // Lost for good: neither back to the bag nor a new look at the slot states.
                for (std::size_t i = 0; i < n; ++i) {
                    const auto at =
                        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(buried.size())));
                    // The map entry goes first because its key is read from the list, which then
                    // drops the same item. The next draw therefore covers only what is left and
                    // cannot pick an item twice.
                    player.TreeItems().erase(buried[at].first);
                    buried.erase(buried.begin() + static_cast<std::ptrdiff_t>(at));
                }
                break;
            }
            case TreeBuffType::RandAdd: {
                const auto buried = static_cast<int>(Buried(player.TreeItems()).size());
                // Slots whose entry is empty count as free, because Buried leaves them out.
                const int free = static_cast<int>(player.UnLockedTreeSlot().size()) - buried;
                if (free <= 0 || buff.Rewards.empty()) break;
                // Capped by the free slots: a value of 4 with 6 unlocked slots and 4 items buried
                // gives 2 rounds.
                const int n = std::min(static_cast<int>(std::max(0.0f, buff.Value)), free);
                for (int i = 0; i < n; ++i) {
                    // Asked for anew in each round, since the item set in the round before has
                    // taken its slot. Reward rows are drawn independently, so one row can come up
                    // more than once.
                    const TreeSlotPos pos = player.GetEmptyTreeSlot();
                    const Config::RewardData& reward = buff.Rewards[static_cast<std::size_t>(
                        engine::Random::Range(0, static_cast<int>(buff.Rewards.size())))];
                    // A null item uses up its round without filling the slot, so fewer than n
                    // items may be buried.
                    if (std::shared_ptr<ItemLogic> item = MakeBuriedItem(reward))
                        player.SetTreeItem(pos, item);
                }
                break;
            }
        }
    }
}

}  // namespace

// Normal is in every result, and without a tree it is the only entry. A tree adds one type for its
// tabu value and one for its health: a positive tabu value on a weak tree gives Normal, HasTabu,
// Weak.
std::vector<TreeEventDatabaseType> PlayerLogic::GetTreeEventDatabaseType() const {
    std::vector<TreeEventDatabaseType> types{TreeEventDatabaseType::Normal};
    if (!treeLogic) return types;
    types.push_back(treeLogic->CurTabuValue() > 0 ? TreeEventDatabaseType::HasTabu
                                                  : TreeEventDatabaseType::WithoutTabu);
    switch (treeLogic->GetCurHealthState()) {
        case TreeHealthState::Dead:
            types.push_back(TreeEventDatabaseType::Dead);
            break;
        case TreeHealthState::Weak:
            types.push_back(TreeEventDatabaseType::Weak);
            break;
        case TreeHealthState::Health:
            types.push_back(TreeEventDatabaseType::Health);
            break;
    }
    return types;
}

std::vector<TreeEventPreCondition> PlayerLogic::GetTreeCurCondtion() const {
    std::vector<TreeEventPreCondition> conditions{TreeEventPreCondition::None};
    std::size_t buried = 0;
    for (const auto& [pos, item] : treeItems) {
        if (!item) continue;
        // Counted before the kind is tested, so an item that adds no condition of its own, such as
        // a cultivation art, still fills a slot. Two herbs add HasHerb twice.
        ++buried;
        if (item->Type() == ItemType::Herb)
            conditions.push_back(TreeEventPreCondition::HasHerb);
        else if (item->Type() == ItemType::Elixir)
            conditions.push_back(TreeEventPreCondition::HasElixir);
        else if (item->Type() == ItemType::Equip)
            conditions.push_back(TreeEventPreCondition::HasEquip);
    }
    conditions.push_back(buried < unLockedTreeSlot.size() ? TreeEventPreCondition::HasEmptySlot
                                                          : TreeEventPreCondition::IsFull);
    // Both the present tabu value and aimTabuLimit must be below 1, and without a tree the
    // condition is not offered.
    if (treeLogic && treeLogic->CurTabuValue() < 1 && aimTabuLimit < 1)
        conditions.push_back(TreeEventPreCondition::WithoutTabu);
    return conditions;
}

void PlayerLogic::TriggerTreeEvent(bool isReunion) {
    std::shared_ptr<TreeEventData> event;
    try {
        std::vector<TreeEventDatabaseType> types = GetTreeEventDatabaseType();
        std::vector<TreeEventPreCondition> conditions = GetTreeCurCondtion();
        // A reunion draw goes by the conditions alone; the database types only narrow the normal
        // draw. A config error in here ends the call before any note or effect.
        event = isReunion ? ConfigDataMgr::GetRandReunionTreeData(conditions)
                          : ConfigDataMgr::GetRandTreeEventByCondition(types, conditions);
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("PlayerLogic: no tree event is drawn: ") + e.what());
        return;
    }
    if (!event) return;
    std::string text = event->Description;
    if (treeCultivateAdd > 0 && JudgeEffectElixirOrHerb(*event))
        text += GameText::Format("PlayerLogic", kCultivateAddKey, {treeCultivateAdd});
    // Written before the effects run, so the note stays even if an effect stops at a config error.
    // The panel message comes last and finds both note and effects in place.
    AddTreeNote(GameText::Format("PlayerLogic", kEventNoteKey, {TotalLifeTime(), text}));
    TreeEventTakeEffect(*event);
    Post("TreePanelRefreshTreeEventInfo");
}

bool PlayerLogic::JudgeEffectElixirOrHerb(const TreeEventData& data) {
    // Needed before front(), which is undefined on an empty list. The answer rests on the first
    // effect alone.
    if (data.BuffDatas.empty()) return false;
    const TreeBuffType first = data.BuffDatas.front().Type;
    return first == TreeBuffType::HerbYear || first == TreeBuffType::ElixirYear;
}

void PlayerLogic::TreeEventTakeEffect(const TreeEventData& data) {
    // Held: the effects below reach forms and the bag, which must not pull the tree away mid-event.
    std::shared_ptr<Halvoran::TreeLogic> tree = treeLogic;
    if (!tree) return;
    try {
        // A config error ends the remaining effects but does not undo those already applied. It is
        // logged here and goes no further, so TriggerTreeEvent still refreshes the panel.
        ApplyTreeBuffs(*this, *tree, data);
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error("PlayerLogic: the tree event " + std::to_string(data.Id) + " stops: " + e.what());
    }
}

}  // namespace Halvoran
