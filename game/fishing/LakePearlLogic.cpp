/*
 * Copies the figures of a level's table row into the item: Init takes all of them, Advance does so
 * for the next level, and Load renews them for the current one.
 */
#include "game/fishing/LakePearlLogic.h"

#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/FishToolConfig.h"
#include "config/tables/LakePearlToolData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {
namespace {

// Null also when the row found is of another tool's type.
std::shared_ptr<Config::LakePearlToolData> RowOf(int32_t lv) {
    return std::dynamic_pointer_cast<Config::LakePearlToolData>(
        ConfigDataMgr::GetFishToolData(Config::FishToolType::LakePearl, lv));
}

}  // namespace

void LakePearlLogic::Init(const Config::LakePearlToolData& row) {
    type = Config::ItemType::LakePearl;
    lv = row.Lv;
    capacity = row.Capacity;
    name = row.Name;
    baitCount = row.BaitCount;
}

void LakePearlLogic::Advance() {
    // At the last level no row is found and everything stays as it is.
    if (auto row = RowOf(lv + 1)) Init(*row);
}

void LakePearlLogic::Load() {
    // Looks up by lv, so the saved level must have been read before this runs.
    if (auto row = RowOf(lv)) {
        capacity = row->Capacity;
        baitCount = row->BaitCount;
        name = row->Name;
    }
}

void LakePearlLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("lv", lv);
    ar.Field("capacity", capacity);
    ar.Field("baitCount", baitCount);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::LakePearlLogic, "LakePearlLogic")
