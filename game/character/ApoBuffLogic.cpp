#include "game/character/ApoBuffLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void ApoBuffLogic::Serialize(engine::save::Archive&) {}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::ApoBuffLogic, "ApoBuffLogic")
