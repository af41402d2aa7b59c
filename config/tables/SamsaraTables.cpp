#include "config/tables/SamsaraTables.h"

#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/tables/SEquipDialogConfig.h"
#include "config/tables/SamsaraConfig.h"
#include "config/tables/SuperEquipConfig.h"

namespace Halvoran::Config {
namespace {

// Lookups by id take the first row, so a second row of an id would never be found.
template <typename List>
void CheckUniqueIds(const List& rows, std::vector<std::string>& problems) {
    std::map<int32_t, std::size_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        auto [at, fresh] = seen.emplace(rows[i]->Id, i);
        if (!fresh)
            problems.push_back("BaseItemList[" + std::to_string(i) + "].Id: " + std::to_string(rows[i]->Id) +
                               " is already the Id of BaseItemList[" + std::to_string(at->second) + "]");
    }
}

// A piece taken from this table without the flag would be treated as ordinary equipment.
void CheckSuperEquips(ConfigTable& table, std::vector<std::string>& problems) {
    auto& equips = static_cast<SuperEquipConfig&>(table);
    CheckUniqueIds(equips.BaseItemList, problems);
    for (std::size_t i = 0; i < equips.BaseItemList.size(); ++i)
        if (equips.BaseItemList[i] && !equips.BaseItemList[i]->IsSuperEquip)
            problems.push_back("BaseItemList[" + std::to_string(i) + "].IsSuperEquip: not set");
}

void CheckDialogs(ConfigTable& table, std::vector<std::string>& problems) {
    CheckUniqueIds(static_cast<SEquipDialogConfig&>(table).BaseItemList, problems);
}

}  // namespace

void RegisterSamsaraTables(ConfigSchema& schema) {
    schema.Table<SamsaraConfig>(ConfigType::SamsaraConfig);
    schema.Table<SuperEquipConfig>(ConfigType::SuperEquipConfig)
        .AddCheck(ConfigType::SuperEquipConfig, CheckSuperEquips);
    // Archery success levels unlock super equipment by id.
    schema.Refers(ConfigType::ArcherySuccessConfig, "LvDatas[].UnlockSuperEquip[]",
                  ConfigType::SuperEquipConfig, "BaseItemList[].Id");
    schema.Table<SEquipDialogConfig>(ConfigType::SEquipDialogConfig)
        .AddCheck(ConfigType::SEquipDialogConfig, CheckDialogs);
}

}  // namespace Halvoran::Config
