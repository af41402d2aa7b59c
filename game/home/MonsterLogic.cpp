/*
 * Looks a creature's picture up by its id and has the resource manager put it on an image, while
 * the id, name and description go through the archive.
 */
#include "game/home/MonsterLogic.h"

#include <exception>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/PetItemData.h"
#include "engine/core/Log.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/resources/ResMgr.h"

namespace Halvoran {

void MonsterLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("name", name);
    ar.Field("description", description);
}

void MonsterLogic::SetIconHelp(engine::Image* img) const {
    // An exception ends here as a log line with the id, so a picture that fails does not break off
    // the caller's own refresh.
    try {
        ResMgr* res = ResMgr::Instance();
        if (!res || !img) return;
        std::shared_ptr<Config::PetItemData> row = ConfigDataMgr::GetPetDataById(id);
        if (!row || row->IconAsset.AssetGUID().empty()) return;
        res->SetSpriteHelp(img, &row->IconAsset, {});
    } catch (const std::exception& e) {
        engine::Log::Error("MonsterLogic.SetIconHelp " + std::to_string(id) + ": " + e.what());
    }
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::MonsterLogic, "MonsterLogic")
