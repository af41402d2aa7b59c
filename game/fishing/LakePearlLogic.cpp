#include "game/fishing/LakePearlLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void LakePearlLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::LakePearlLogic, "LakePearlLogic")
