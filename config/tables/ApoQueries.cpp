// The duel item, battle-log and end-reward queries of ConfigDataMgr.
#include <algorithm>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/RandomHelp.h"
#include "config/tables/ApoBattleArgs.h"
#include "config/tables/ApoBattleNoteConfig.h"
#include "config/tables/ApoBattleRewardConfig.h"
#include "config/tables/ApoEquipConfig.h"

namespace Halvoran {
namespace {

using Config::ApoBattleNoteConfig;
using Config::ApoBattleNoteData;
using Config::ApoBattleParaType;
using Config::ApoBattleRewardConfig;
using Config::ApoBattleRewardData;
using Config::ApoEquipConfig;
using Config::ApoEquipData;
using Config::ConfigQuery;

// A linear search, suited to the short lists of Ids, professions and kinds it is given.
template <typename T>
bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An item already held is refused first; after that an open item suits any profession, while a
// limited one must list pro. A limited item with Profession {2} is refused for pro 1, and one with
// an empty list is refused for everybody.
bool AllowedFor(const ApoEquipData& item, int pro, const std::vector<int32_t>& gotIds) {
    return !Holds(gotIds, item.Id) && (!item.IsProLimit || Holds(item.Profession, pro));
}

}  // namespace

std::shared_ptr<ApoEquipConfig> ConfigDataMgr::GetApoEquipConfig() {
    return GetConfig<ApoEquipConfig>();
}

std::shared_ptr<ApoEquipData> ConfigDataMgr::GetApoEquipDataById(int id) {
    return ConfigQuery::ById(RequireConfig<ApoEquipConfig>()->BaseItemList, id);
}

// The result is 0 when the draw yields no item, for instance once every allowed one is in gotIds,
// so callers must treat 0 as nothing drawn.
int32_t ConfigDataMgr::GetRandApoEquipId(int pro, const std::vector<int32_t>& gotIds) {
    auto allowed =
        ConfigQuery::Filter(RequireConfig<ApoEquipConfig>()->BaseItemList,
                            [&](const ApoEquipData& item) { return AllowedFor(item, pro, gotIds); });
    auto item = Config::RandomHelp::GetRandData(allowed);
    return item ? item->Id : 0;
}

int32_t ConfigDataMgr::GetRandApoEquipId(Config::ApoItemType type, int pro,
                                         const std::vector<int32_t>& gotIds) {
    auto allowed =
        ConfigQuery::Filter(RequireConfig<ApoEquipConfig>()->BaseItemList, [&](const ApoEquipData& item) {
            // An item may belong to several categories; one match is enough.
            return AllowedFor(item, pro, gotIds) && Holds(item.ApoItemTypes, type);
        });
    auto item = Config::RandomHelp::GetRandData(allowed);
    return item ? item->Id : 0;
}

// Leaves out profession-limited items but takes no list of owned Ids, so the result may include
// items the character already has.
std::vector<int32_t> ConfigDataMgr::GetRandNormalApoEquip(int count) {
    std::vector<int32_t> ids;
    auto open = ConfigQuery::Filter(RequireConfig<ApoEquipConfig>()->BaseItemList,
                                    [](const ApoEquipData& item) { return !item.IsProLimit; });
    for (const auto& item : Config::RandomHelp::GetRandDatasList(count, open)) ids.push_back(item->Id);
    return ids;
}

std::shared_ptr<ApoBattleNoteConfig> ConfigDataMgr::GetApoBattleNoteConfig() {
    return GetConfig<ApoBattleNoteConfig>();
}

std::shared_ptr<ApoBattleNoteData> ConfigDataMgr::GetRandApoBattleNoteData(
    const std::vector<ApoBattleParaType>& types) {
    auto notes = GetApoBattleNoteConfig();
    // The table is fetched with GetConfig and tested here, so a missing or empty one gives null.
    if (!notes || notes->BaseItemList.empty()) return nullptr;
    // Plain arguments fill themselves; a battle argument needs its kind among types.
    auto fillable = ConfigQuery::Filter(notes->BaseItemList, [&](const ApoBattleNoteData& note) {
        // A template without arguments passes, as all_of is true for an empty list. With types
        // Attacker and HurtValue, a template that uses both fits, while one that also needs
        // ItemName is left out.
        return std::all_of(note.Args.begin(), note.Args.end(), [&](const auto& arg) {
            // The cast gives null for any argument that is not an ApoBattleArgs, which is how
            // plain ones are recognised.
            auto* battle = dynamic_cast<const Config::ApoBattleArgs*>(arg.get());
            return !battle || Holds(types, battle->ParaType);
        });
    });
    return Config::RandomHelp::GetRandData(fillable);
}

std::shared_ptr<ApoBattleRewardConfig> ConfigDataMgr::GetApoBattleRewardConfig() {
    return GetConfig<ApoBattleRewardConfig>();
}

std::shared_ptr<ApoBattleRewardData> ConfigDataMgr::GetRandApoBattleReward(int winTimes) {
    // Both ends are inclusive, so ranges may overlap: 3 wins matches rows for 1 to 3 and for 3 to
    // 5, and both then compete by Weight.
    auto inRange = ConfigQuery::Filter(
        RequireConfig<ApoBattleRewardConfig>()->BaseItemList,
        [winTimes](const ApoBattleRewardData& r) { return r.MinWin <= winTimes && winTimes <= r.MaxWin; });
    return ConfigQuery::WeightedPick(inRange, [](const ApoBattleRewardData& r) { return r.Weight; });
}

}  // namespace Halvoran
