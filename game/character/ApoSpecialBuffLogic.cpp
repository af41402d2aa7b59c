#include "game/character/ApoSpecialBuffLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void ApoSpecialBuffLogic::Serialize(engine::save::Archive&) {}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::ApoSpecialBuffLogic, "ApoSpecialBuffLogic")
