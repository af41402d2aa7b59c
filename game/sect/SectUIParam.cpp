/*
 * Saves and loads the sect held by one candidate entry and registers the type for saving.
 */
#include "game/sect/SectUIParam.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {

void SectUIParam::Serialize(engine::save::Archive& ar) {
    ar.Field("logic", logic);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SectUIParam, "SectUIParam")
