/*
 * Saves a talent's buff through its base class, adding no fields, and registers the type for
 * saving.
 */
#include "game/cultivation/TalBuffItemLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void TalBuffItemLogic::Serialize(engine::save::Archive& ar) {
    BuffLogic::Serialize(ar);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::TalBuffItemLogic, "TalBuffItemLogic")
