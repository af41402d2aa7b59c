#include "game/home/HerbLogic.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/HerbConfig.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void HerbLogic::Init(const Config::HerbData& row) {
    ItemLogic::Init(row);
    type = Config::ItemType::Herb;
    quality = Config::ItemQuality::White;
}

void HerbLogic::SetHerbByYear(float years) {
    curLv = years;
    quality = ConfigDataMgr::GetHerbQualityByYear(years);
}

void HerbLogic::Serialize(engine::save::Archive& ar) {
    HasSameAttrItemLogic::Serialize(ar);
    ar.Field("curLv", curLv);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::HerbLogic, "HerbLogic")
