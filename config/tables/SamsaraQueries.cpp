// The samsara, super-equipment and super-equipment dialogue queries of ConfigDataMgr.
#include <algorithm>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/IConfigQueryContext.h"
#include "config/model/RandomHelp.h"
#include "config/tables/ISamsaraQueryContext.h"
#include "config/tables/PracticeLvConfig.h"
#include "config/tables/SEquipDialogConfig.h"
#include "config/tables/SamsaraConfig.h"
#include "config/tables/SuperEquipConfig.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::EquipItemData;
using Config::SamsaraConfig;
using Config::SEquipDialogConfig;
using Config::SEquipDialogWords;
using Config::SuperEquipConfig;

// A linear scan, so the ids may be unsorted or repeated; an empty list holds nothing.
bool Holds(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A limited piece needs the account's unlock; the record is read only when a limited piece is met.
bool MayBeOffered(const EquipItemData& equip, const std::vector<int32_t>* gotEquip, int cloudLv) {
    // The cloud level is a ceiling: at cloudLv 2 a piece with CloudLv 2 passes and one with
    // CloudLv 3 is refused.
    if (equip.CloudLv > cloudLv) return false;
    // A null gotEquip excludes nothing, just as an empty list does.
    if (gotEquip && Holds(*gotEquip, equip.Id)) return false;
    return !equip.IsLimited() || Holds(Config::IConfigQueryContext::Require().UnlockSuperEquip(), equip.Id);
}

}  // namespace

std::shared_ptr<SamsaraConfig> ConfigDataMgr::GetSamsaraConfig() {
    return GetConfig<SamsaraConfig>();
}

// The threshold accumulates: a count of 3 matches missions with SamsaraCount 0, 1 or 3, but not 4.
// Without the table the result is empty.
std::vector<std::shared_ptr<Config::SamsaraMissionData>> ConfigDataMgr::GetSamsaraMissionDataByCount(
    int count) {
    auto table = GetConfig<SamsaraConfig>();
    if (!table) return {};
    return ConfigQuery::Filter(table->BaseItemList, [count](const Config::SamsaraMissionData& m) {
        return m.SamsaraCount <= count;
    });
}

// This getter and the next two go through RequireConfig and have no fallback value, whereas the
// queries built on GetConfig test for a missing table themselves.
float ConfigDataMgr::GetSamsaraCdTime() {
    return RequireConfig<SamsaraConfig>()->CDTime;
}

std::string ConfigDataMgr::GetSamsaraDescription() {
    return RequireConfig<SamsaraConfig>()->Description;
}

// Hands out a reference into the table, not a copy, so it is valid only as long as the table
// object lives.
Config::AssetReferenceSpriteAsset& ConfigDataMgr::GetSamsaraIcon() {
    return RequireConfig<SamsaraConfig>()->Icon;
}

std::shared_ptr<SuperEquipConfig> ConfigDataMgr::GetSuperEquipConfig() {
    return GetConfig<SuperEquipConfig>();
}

// Names come in table order with repeats kept; null rows are skipped, and a missing table gives an
// empty list.
std::vector<std::string> ConfigDataMgr::GetAllSuperEquipNames() {
    std::vector<std::string> names;
    auto table = GetConfig<SuperEquipConfig>();
    if (!table) return names;
    for (const auto& equip : table->BaseItemList)
        if (equip) names.push_back(equip->Name);
    return names;
}

std::shared_ptr<EquipItemData> ConfigDataMgr::GetSuperEquipById(int id) {
    auto table = GetConfig<SuperEquipConfig>();
    if (!table) return nullptr;
    return ConfigQuery::ById(table->BaseItemList, id);
}

// An empty optional means either no table or no piece left after the filter. With gotEquip {7} and
// cloudLv 2, the piece with Id 7 and those with CloudLv 3 drop out before the draw.
std::optional<std::vector<std::shared_ptr<EquipItemData>>> ConfigDataMgr::GetRandSuperEquip(
    const std::vector<int32_t>* gotEquip, int count, int cloudLv) {
    auto table = GetConfig<SuperEquipConfig>();
    if (!table) return std::nullopt;
    auto candidates = ConfigQuery::Filter(
        table->BaseItemList, [&](const EquipItemData& e) { return MayBeOffered(e, gotEquip, cloudLv); });
    if (candidates.empty()) return std::nullopt;
    // count is passed on as given, even when it exceeds the number of candidates.
    return ConfigQuery::DistinctDraws(count, candidates);
}

std::shared_ptr<SEquipDialogConfig> ConfigDataMgr::GetSEquipDialogConfig() {
    return GetConfig<SEquipDialogConfig>();
}

// The reference leads to the scene's own lines, so edits made through it change the table's row.
// Unlike the random variant below, it has no null result for an unknown id.
std::vector<SEquipDialogWords>& ConfigDataMgr::GetSEquipDialogWordsById(int id) {
    auto table = RequireConfig<SEquipDialogConfig>();
    return ConfigQuery::FirstOrFail(
               table->BaseItemList, [id](const Config::SEquipDialogData& d) { return d.Id == id; },
               "SEquipDialogConfig has no scene with Id " + std::to_string(id))
        ->Words;
}

// Null stands for both a missing table and no scene picked. Otherwise the pointer aims at the
// Words inside a table row, which the caller does not own.
std::vector<SEquipDialogWords>* ConfigDataMgr::GetRandSEquipDialogWords() {
    auto table = GetConfig<SEquipDialogConfig>();
    if (!table) return nullptr;
    auto scene = ConfigQuery::UniformPick(table->BaseItemList);
    return scene ? &scene->Words : nullptr;
}

std::string ConfigDataMgr::GetCurCloudOverEventGuid() {
    // Read before the table is looked up, so the query context is needed even when the table turns
    // out to be absent.
    int cloudLv = Config::ISamsaraQueryContext::Require().CloudLv();
    auto table = GetConfig<Config::PracticeLvConfig>();
    if (!table) return {};
    auto* cloud = ConfigQuery::First(table->CloudDatas,
                                     [cloudLv](const Config::CloudData& c) { return c.Lv == cloudLv; });
    // No row with this exact Lv gives the same empty string as a missing table, so callers cannot
    // tell the two apart.
    return cloud ? cloud->CloudEndEventGuid : std::string();
}

}  // namespace Halvoran
