#include "config/tables/SamsaraTables.h"

#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/RowChecks.h"
#include "config/tables/SEquipDialogConfig.h"
#include "config/tables/SamsaraConfig.h"
#include "config/tables/SuperEquipConfig.h"

namespace Halvoran::Config {
namespace {

// A piece taken from this table without the flag would be treated as ordinary equipment.
void CheckSuperEquips(ConfigTable& table, std::vector<std::string>& problems) {
    auto& equips = static_cast<SuperEquipConfig&>(table);
    RowChecks::CheckUniqueIds(equips.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < equips.BaseItemList.size(); ++i)
        if (equips.BaseItemList[i] && !equips.BaseItemList[i]->IsSuperEquip)
            problems.push_back("BaseItemList[" + std::to_string(i) + "].IsSuperEquip: not set");
}

// A scene without lines has nothing for the story dialogue to speak.
void CheckDialogs(ConfigTable& table, std::vector<std::string>& problems) {
    auto& scenes = static_cast<SEquipDialogConfig&>(table).BaseItemList;
    RowChecks::CheckUniqueIds(scenes, "BaseItemList", problems);
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] && scenes[i]->Words.empty())
            problems.push_back("BaseItemList[" + std::to_string(i) + "].Words: no lines");
}

}  // namespace

void RegisterSamsaraTables(ConfigSchema& schema) {
    schema.Table<SamsaraConfig>(ConfigType::SamsaraConfig);
    schema.Table<SuperEquipConfig>(ConfigType::SuperEquipConfig)
        .AddCheck(ConfigType::SuperEquipConfig, CheckSuperEquips);
    // Archery success levels unlock super equipment by id.
    schema.Refers(ConfigType::ArcherySuccessConfig, "LvDatas[].UnlockSuperEquip[]",
                  ConfigType::SuperEquipConfig, "BaseItemList[].Id");
    // The story dialogue picks scene 0 to 3 by rebirths and cloud level.
    schema.Table<SEquipDialogConfig>(ConfigType::SEquipDialogConfig)
        .AddCheck(ConfigType::SEquipDialogConfig, CheckDialogs)
        .RequireKeys(ConfigType::SEquipDialogConfig, "BaseItemList[].Id", {0, 1, 2, 3});
}

}  // namespace Halvoran::Config
