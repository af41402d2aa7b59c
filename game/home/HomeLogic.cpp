/*
 * Keeps a home's reiki figures together with the level object that follows its quality: Init and
 * SetReikiQuality both end in SetLogicByQua, so the two move together, and both are saved.
 */
#include "game/home/HomeLogic.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/HomeLevelConfigs.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/home/ReikiLvLogic.h"
#include "game/items/MatrixLogic.h"

namespace Halvoran {

// A home always has a level to read, even before Init or from a save that lost it.
HomeLogic::HomeLogic() : reikiLvLogic(std::make_shared<Halvoran::ReikiLvLogic>()) {}

// Leaves equipId alone: a new home stays at -1 until SetEquipId.
void HomeLogic::Init(std::string homeName) {
    curReiki = 0;
    reikiLvLogic = std::make_shared<Halvoran::ReikiLvLogic>();
    if (const Config::ReikiLvData* row = ConfigDataMgr::GetQiLvDataById(0)) reikiLvLogic->Init(*row);
    SetReikiQuality(0);
    curMatrixLogic = nullptr;
    name = std::move(homeName);
}

void HomeLogic::SetReikiQuality(int32_t value) {
    reikiQuality = value;
    // SetReikiLvLogic or a loaded save can leave this null, so a level is made before it is moved.
    if (!reikiLvLogic) reikiLvLogic = std::make_shared<Halvoran::ReikiLvLogic>();
    reikiLvLogic->SetLogicByQua(value);
}

void HomeLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("curReiki", curReiki);
    ar.Field("reikiQuality", reikiQuality);
    ar.Field("curMatrixLogic", curMatrixLogic);
    ar.Field("name", name);
    ar.Field("reikiLvLogic", reikiLvLogic);
    ar.Field("equipId", equipId);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::HomeLogic, "HomeLogic")
