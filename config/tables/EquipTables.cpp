#include "config/tables/EquipTables.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/EnumNames.h"
#include "config/model/RowChecks.h"
#include "config/tables/AchieveConfig.h"
#include "config/tables/ArcherySuccessConfig.h"
#include "config/tables/DragonBoatFesMissionConfig.h"
#include "config/tables/EquipConfig.h"
#include "config/tables/SuperEquipConfig.h"

namespace Halvoran::Config {
namespace {

// A worn piece's buff lasts while the piece is worn: a timed buff would end (a countdown of 0 years that a
// reload never restarts) while the piece is still worn, and taking the piece off would take it off again.
void CheckWornBuffs(const std::vector<std::shared_ptr<EquipItemData>>& rows, const std::string& list,
                    std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        for (std::size_t b = 0; b < rows[i]->BuffDatas.size(); ++b) {
            DurationType type = rows[i]->BuffDatas[b].DuraType;
            if (type != DurationType::Forever && type != DurationType::SpWeather)
                problems.push_back(
                    list + "[" + std::to_string(i) + "].BuffDatas[" + std::to_string(b) +
                    "].DuraType: " + std::string(EnumNamesOf(type).NameOf(static_cast<int>(type))) +
                    ", but a worn piece's buff lasts while it is worn (Forever)");
        }
    }
}

// Lookups by id take the first row, so a second row of an id would never be found.
void CheckEquips(ConfigTable& table, std::vector<std::string>& problems) {
    auto& equips = static_cast<EquipConfig&>(table);
    RowChecks::CheckUniqueIds(equips.EquipItamDatas, "EquipItamDatas", problems);
    CheckWornBuffs(equips.EquipItamDatas, "EquipItamDatas", problems);
}

void CheckSuperEquips(ConfigTable& table, std::vector<std::string>& problems) {
    CheckWornBuffs(static_cast<SuperEquipConfig&>(table).BaseItemList, "BaseItemList", problems);
}

bool Names(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A limited piece is drawn only once the account has unlocked it, so some unlock must name it: the
// achievement levels, the festival tiers, the archery win (which unlocks no super equipment).
void CheckLimitedUnlocks(const std::vector<ConfigTable*>& tables, std::vector<std::string>& problems) {
    const auto& equips = static_cast<const EquipConfig&>(*tables[0]);
    const auto& supers = static_cast<const SuperEquipConfig&>(*tables[1]);
    const auto& achieve = static_cast<const AchieveConfig&>(*tables[2]);
    const auto& festival = static_cast<const DragonBoatFesMissionConfig&>(*tables[3]);
    const auto& archery = static_cast<const ArcherySuccessConfig&>(*tables[4]);
    auto unlocked = [&](const EquipItemData& piece, bool super) {
        auto list = [super](const auto& part) -> const std::vector<int32_t>& {
            return super ? part.UnlockSuperEquip : part.UnlockEquip;
        };
        bool found = false;
        for (const auto& lv : achieve.LvDatas) found = found || Names(list(lv), piece.Id);
        for (const auto& tier : festival.Rewards) found = found || Names(list(tier), piece.Id);
        if (!super)
            for (const auto& lv : archery.LvDatas) found = found || Names(lv.UnlockEquip, piece.Id);
        return found;
    };
    const char* how =
        "is limited, but no unlock (achievement, festival, archery) names it, so it is never drawn";
    for (std::size_t i = 0; i < equips.EquipItamDatas.size(); ++i) {
        const auto& piece = equips.EquipItamDatas[i];
        if (piece && piece->IsLimited() && !unlocked(*piece, false))
            problems.push_back("EquipItamDatas[" + std::to_string(i) + "]: equipment " +
                               std::to_string(piece->Id) + " " + how);
    }
    for (std::size_t i = 0; i < supers.BaseItemList.size(); ++i) {
        const auto& piece = supers.BaseItemList[i];
        if (piece && piece->IsLimited() && !unlocked(*piece, true))
            problems.push_back("SuperEquipConfig BaseItemList[" + std::to_string(i) + "]: super equipment " +
                               std::to_string(piece->Id) + " " + how);
    }
}

}  // namespace

void RegisterEquipTables(ConfigSchema& schema) {
    // Pieces 49 to 69 hold the account-locked range, 72, 83 and 104 are given by name in the game's code.
    std::vector<int32_t> required(21);
    std::iota(required.begin(), required.end(), 49);
    required.insert(required.end(), {72, 83, 104});
    schema.Table<EquipConfig>(ConfigType::EquipConfig)
        .RequireKeys(ConfigType::EquipConfig, "EquipItamDatas[].Id", required)
        .AddCheck(ConfigType::EquipConfig, CheckEquips)
        .AddCheck(ConfigType::SuperEquipConfig, CheckSuperEquips)
        .AddCheck({ConfigType::EquipConfig, ConfigType::SuperEquipConfig, ConfigType::AchieveConfig,
                   ConfigType::DragonBoatFesMissionConfig, ConfigType::ArcherySuccessConfig},
                  CheckLimitedUnlocks);
}

}  // namespace Halvoran::Config
