/*
 * Passes the quality and its weight to the save archive under fixed field names.
 */
#include "game/sect/SectGongfaLv.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SectGongfaLv::Serialize(engine::save::Archive& ar) {
    ar.Field("GongfaLv", gongfaLv);
    ar.Field("Weight", weight);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SectGongfaLv, "SectGongfaLv")
