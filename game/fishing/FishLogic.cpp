#include "game/fishing/FishLogic.h"

#include "config/tables/FishData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void FishLogic::Init(const Config::FishData& row) {
    ItemLogic::Init(row);
    type = Config::ItemType::Fish;
    fishQuality = row.Quality;
}

void FishLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("fishQuality", fishQuality);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::FishLogic, "FishLogic")
