/*
 * Copies the numbers of a reiki level row into an object that is saved with them, so the getters
 * never go back to the table; a loaded level keeps its saved numbers until Init or SetLogicByQua
 * replaces them.
 */
#include "game/home/ReikiLvLogic.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/HomeLevelConfigs.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void ReikiLvLogic::Init(const Config::ReikiLvData& row) {
    id = row.Id;
    upgradeNeed = row.UpgradeNeed;
    gatherQiPerYear = row.GatherQiPerYear;
    costQiPerYear = row.CostQiPerYear;
}

void ReikiLvLogic::SetLogicByQua(int quality) {
    if (const Config::ReikiLvData* row = ConfigDataMgr::GetQiLvDataById(quality)) Init(*row);
}

void ReikiLvLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("upgradeNeed", upgradeNeed);
    ar.Field("gatherQiPerYear", gatherQiPerYear);
    ar.Field("costQiPerYear", costQiPerYear);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::ReikiLvLogic, "ReikiLvLogic")
