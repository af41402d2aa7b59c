#include "game/home/HomeLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void HomeLogic::Serialize(engine::save::Archive&) {}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::HomeLogic, "HomeLogic")
