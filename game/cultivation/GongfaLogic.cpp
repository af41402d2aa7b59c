#include "game/cultivation/GongfaLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

// Learning a technique comes with the cultivation features; using the item spends one.
void GongfaLogic::Use() { ItemLogic::Use(); }

void GongfaLogic::Serialize(engine::save::Archive& ar) { ItemLogic::Serialize(ar); }

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::GongfaLogic, "GongfaLogic")
