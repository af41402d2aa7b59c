// The game's table classes, one line per ConfigType value that has one, with the cross-references,
// required rows and checks of each table:
//     schema.Table<TalentConfig>(ConfigType::TalentConfig);
//     schema.Refers(ConfigType::TalentConfig, "BaseItemList[].BoxId", ConfigType::RewardBoxConfig,
//                   "BaseItemList[].Id", {0});
#include "config/model/ConfigSchema.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/TalentTables.h"

namespace Halvoran::Config {

void ConfigSchema::RegisterGameTables(ConfigSchema& schema) {
    // --- growth and character-template tables ---
    RegisterGrowthTables(schema);
    // --- end growth and character-template tables ---
    // --- talent, reward-box, name, gift and bow-fragment tables ---
    RegisterTalentTables(schema);
    // --- end talent and reward-box tables ---
    (void)schema;
}

}  // namespace Halvoran::Config
