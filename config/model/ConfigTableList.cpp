// The game's table classes, one line per ConfigType value that has one, with the cross-references,
// required rows and checks of each table:
//     schema.Table<TalentConfig>(ConfigType::TalentConfig);
//     schema.Refers(ConfigType::TalentConfig, "BaseItemList[].BoxId", ConfigType::RewardBoxConfig,
//                   "BaseItemList[].Id", {0});
#include "config/model/ConfigSchema.h"
#include "config/tables/AchieveTables.h"
#include "config/tables/EquipTables.h"
#include "config/tables/EventTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/MissionTables.h"
#include "config/tables/OfferingTables.h"
#include "config/tables/PetTables.h"
#include "config/tables/RoamTables.h"
#include "config/tables/SamsaraTables.h"
#include "config/tables/SectTables.h"
#include "config/tables/ShopTables.h"
#include "config/tables/SkillTables.h"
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
    // --- skill, gongfa and enemy tables ---
    RegisterSkillTables(schema);
    // --- end skill, gongfa and enemy tables ---
    // --- samsara and super-equipment tables ---
    RegisterSamsaraTables(schema);
    // --- end samsara and super-equipment tables ---
    // --- mission, monster-fight and rush-job tables ---
    RegisterMissionTables(schema);
    // --- end mission, monster-fight and rush-job tables ---
    // --- sect, sect facility and sect event tables ---
    RegisterSectTables(schema);
    // --- end sect, sect facility and sect event tables ---
    // --- shop, credit, auction, fish-shop and fishing tables ---
    RegisterShopTables(schema);
    // --- end shop, credit, auction, fish-shop and fishing tables ---
    // --- pet and spirit-tree tables ---
    RegisterPetTables(schema);
    // --- end pet and spirit-tree tables ---
    // --- offering, fairyland, cornucopia, social and trade tables ---
    RegisterOfferingTables(schema);
    // --- end offering, fairyland, cornucopia, social and trade tables ---
    // --- roam and apotheosis tables ---
    RegisterRoamTables(schema);
    // --- end roam and apotheosis tables ---
    // --- achievement, card and festival tables ---
    RegisterAchieveTables(schema);
    // --- end achievement, card and festival tables ---
    (void)schema;
}

}  // namespace Halvoran::Config
