// The roam building and event queries of ConfigDataMgr, over the normal map's tables or the duel map's.
#include <algorithm>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/DialogOptionEffectData.h"
#include "config/tables/IRoamQueryContext.h"
#include "config/tables/RoamBuildingConfig.h"
#include "config/tables/RoamEventConfig.h"
#include "engine/core/Log.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::ConfigType;
using Config::RoamBuildingConfig;
using Config::RoamBuildingData;
using Config::RoamEventConfig;
using Config::RoamEventData;

constexpr const char* kDialogReadFailed = "读取云游事件对话配置出错";

// Both maps' building tables share one class, so this choice of type is what tells them apart.
ConfigType BuildingTable(bool isApo) {
    return isApo ? ConfigType::ApoBuildingConfig : ConfigType::RoamBuildingConfig;
}

ConfigType EventTable(bool isApo) {
    return isApo ? ConfigType::ApoEventConfig : ConfigType::RoamEventConfig;
}

bool Holds(const std::vector<int32_t>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A uniform pick among the events that pro may meet. Every id of a building must name an event of
// its map, so an empty entry is an authoring fault.
std::shared_ptr<RoamEventData> PickForProfession(const std::vector<int32_t>& ids,
                                                 const std::vector<std::shared_ptr<RoamEventData>>& events,
                                                 int pro, bool isApo) {
    // ids and events must run in parallel, because the error below names ids[i] for an empty
    // events[i]. An id listed twice stands in the list twice and so weighs double in the pick.
    std::vector<std::shared_ptr<RoamEventData>> allowed;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        // Tested before the profession filter, so one empty entry fails the whole draw even when
        // other events could be picked.
        if (!e)
            throw Config::ConfigQueryError(std::string(isApo ? "ApoEventConfig" : "RoamEventConfig") +
                                           ": no event of Id " + std::to_string(ids[i]) +
                                           ", which a building names");
        // An event limited to professions 2 and 3 stays for 3 and drops out for 1; a limited event
        // with an empty Profession list drops out for everyone.
        if (!e->IsProLimit || Holds(e->Profession, pro)) allowed.push_back(e);
    }
    // allowed is empty when each event is limited to other professions; the result is then
    // whatever UniformPick gives for an empty list.
    return ConfigQuery::UniformPick(allowed);
}

}  // namespace

std::shared_ptr<RoamBuildingConfig> ConfigDataMgr::GetRoamBuildingConfig() {
    return GetConfig<RoamBuildingConfig>(ConfigType::RoamBuildingConfig);
}

std::shared_ptr<RoamBuildingConfig> ConfigDataMgr::GetApoBuildingConfig() {
    return GetConfig<RoamBuildingConfig>(ConfigType::ApoBuildingConfig);
}

// An empty table gives nullopt, while a count of 0 with canDup gives a present but empty list, so
// a caller can tell the two apart.
std::optional<std::vector<std::shared_ptr<RoamBuildingData>>> ConfigDataMgr::GetRandRoamBuilding(int count,
                                                                                                 bool canDup,
                                                                                                 bool isApo) {
    // rows refers to the table's own list rather than a copy, so the table must stay alive for the
    // whole draw.
    auto& rows = RequireConfig<RoamBuildingConfig>(BuildingTable(isApo))->BaseItemList;
    if (rows.empty()) return std::nullopt;
    if (!canDup) return ConfigQuery::DistinctDraws(count, rows);
    std::vector<std::shared_ptr<RoamBuildingData>> picked;
    // Each pass draws from the full table, so a building can come up more than once; a count of 0
    // or less draws nothing.
    for (int i = 0; i < count; ++i) picked.push_back(ConfigQuery::UniformPick(rows));
    return picked;
}

// isApo picks the table searched, so the same id can name one building on the normal map and
// another on the duel map.
std::shared_ptr<RoamBuildingData> ConfigDataMgr::GetAimRoamBuildingById(int id, bool isApo) {
    return ConfigQuery::ById(RequireConfig<RoamBuildingConfig>(BuildingTable(isApo))->BaseItemList, id);
}

std::shared_ptr<RoamEventConfig> ConfigDataMgr::GetRoamEventConfig() {
    return GetConfig<RoamEventConfig>(ConfigType::RoamEventConfig);
}

std::shared_ptr<RoamEventConfig> ConfigDataMgr::GetApoEventConfig() {
    return GetConfig<RoamEventConfig>(ConfigType::ApoEventConfig);
}

// Draws from the whole normal table without the profession filter, so the event may be limited to
// other professions.
std::shared_ptr<RoamEventData> ConfigDataMgr::GetRandomRoamEvent() {
    return ConfigQuery::UniformPick(
        RequireConfig<RoamEventConfig>(ConfigType::RoamEventConfig)->BaseItemList);
}

std::shared_ptr<RoamEventData> ConfigDataMgr::GetRoamEventById(int id, bool isApo) {
    return ConfigQuery::ById(RequireConfig<RoamEventConfig>(EventTable(isApo))->BaseItemList, id);
}

// Pushes the result of each lookup, even an empty one, so the list keeps the order and repeats of
// Ids and matches it index by index. PickForProfession relies on that.
std::vector<std::shared_ptr<RoamEventData>> ConfigDataMgr::GetRoamEventDatasByIds(
    const std::vector<int32_t>& Ids, bool isApo) {
    std::vector<std::shared_ptr<RoamEventData>> events;
    for (int32_t id : Ids) events.push_back(GetRoamEventById(id, isApo));
    return events;
}

// id names a building, not an event. The draw is among that building's events, for the profession
// the query context reports; no building or no events gives null before the context is asked for.
std::shared_ptr<RoamEventData> ConfigDataMgr::GetRandRoamEventById(int id, bool isApo) {
    auto building = GetAimRoamBuildingById(id, isApo);
    if (!building) return nullptr;
    auto events = GetRoamEventDatasByIds(building->RoamEventIds, isApo);
    if (events.empty()) return nullptr;
    return PickForProfession(building->RoamEventIds, events,
                             Config::IRoamQueryContext::Require().ProfessionId(), isApo);
}

// The same draw for a caller that already holds the building and the profession. On the duel map,
// events in found are left out first, and null comes back once none remain.
std::shared_ptr<RoamEventData> ConfigDataMgr::GetRandRoamEventByPro(const RoamBuildingData* data, int pro,
                                                                    bool isApo,
                                                                    const std::vector<int32_t>& found) {
    if (!data) return nullptr;
    // A copy, because found ids are erased from it while the building's own list must stay whole.
    std::vector<int32_t> ids = data->RoamEventIds;
    // Only the duel map keeps events from coming back.
    if (isApo && !found.empty())
        ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int32_t id) { return Holds(found, id); }),
                  ids.end());
    // Looked up from the filtered ids to keep both lists parallel: ids 4, 7, 9 with 7 found leave
    // 4 and 9, and events holds those two.
    auto events = GetRoamEventDatasByIds(ids, isApo);
    if (events.empty()) return nullptr;
    return PickForProfession(ids, events, pro, isApo);
}

// Reads the normal map only. The returned pointer aims into the dialog effect itself, so the
// caller does not own it and it lasts no longer than that effect.
std::vector<Config::SocialWords>* ConfigDataMgr::GetRoamEventDialogWordsById(int id,
                                                                             Config::ConfirmButtonType type) {
    auto event = GetRoamEventById(id, false);
    // A missing event or one without options returns null silently; the failures further down are
    // logged.
    if (!event || event->OptionDatas.empty()) return nullptr;
    auto* option = ConfigQuery::First(event->OptionDatas, [type](const Config::RoamEventOptionData& o) {
        return o.ConfirmBtnType == type;
    });
    // Only the first effect of the first option on that button is examined, so a dialog later in
    // the list is not found.
    Config::DialogOptionEffectData* dialog = nullptr;
    if (option && !option->Options.empty())
        dialog = dynamic_cast<Config::DialogOptionEffectData*>(option->Options.front().get());
    // Covers no option on that button, an option without effects, and a first effect that is null
    // or not a dialog.
    if (!dialog) {
        engine::Log::Debug(kDialogReadFailed);
        return nullptr;
    }
    return &dialog->Words;
}

}  // namespace Halvoran
