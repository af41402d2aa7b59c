#include "config/tables/EquipTables.h"

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/RowChecks.h"
#include "config/tables/EquipConfig.h"

namespace Halvoran::Config {
namespace {

// Lookups by id take the first row, so a second row of an id would never be found.
void CheckEquips(ConfigTable& table, std::vector<std::string>& problems) {
    auto& equips = static_cast<EquipConfig&>(table);
    RowChecks::CheckUniqueIds(equips.EquipItamDatas, "EquipItamDatas", problems);
}

}  // namespace

void RegisterEquipTables(ConfigSchema& schema) {
    // Pieces 49 to 69 hold the account-locked range, 72, 83 and 104 are given by name in the game's code.
    std::vector<int32_t> required(21);
    std::iota(required.begin(), required.end(), 49);
    required.insert(required.end(), {72, 83, 104});
    schema.Table<EquipConfig>(ConfigType::EquipConfig)
        .RequireKeys(ConfigType::EquipConfig, "EquipItamDatas[].Id", required)
        .AddCheck(ConfigType::EquipConfig, CheckEquips);
}

}  // namespace Halvoran::Config
