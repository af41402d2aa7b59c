// The game's table classes, one line per ConfigType value that has one, with the cross-references,
// required rows and checks of each table:
//     schema.Table<TalentConfig>(ConfigType::TalentConfig);
//     schema.Refers(ConfigType::TalentConfig, "BaseItemList[].BoxId", ConfigType::RewardBoxConfig,
//                   "BaseItemList[].Id", {0});
#include "config/model/ConfigSchema.h"
#include "config/tables/EquipTables.h"
#include "config/tables/EventTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/TalentTables.h"
#include "config/tables/XinfaTables.h"

namespace Halvoran::Config {

void ConfigSchema::RegisterGameTables(ConfigSchema& schema) {
    // --- growth and character-template tables ---
    RegisterGrowthTables(schema);
    // --- end growth and character-template tables ---
    // --- talent, reward-box, name, gift and bow-fragment tables ---
    RegisterTalentTables(schema);
    // --- end talent and reward-box tables ---
    // --- xinfa, affix and entry level-up tables ---
    RegisterXinfaTables(schema);
    // --- end xinfa, affix and entry level-up tables ---
    // --- skill, equipment and samsara tables ---
    RegisterEquipTables(schema);
    // --- end skill, equipment and samsara tables ---
    // --- event, festival, home and mission tables ---
    RegisterEventTables(schema);
    // --- end event, festival, home and mission tables ---
    (void)schema;
}

}  // namespace Halvoran::Config
