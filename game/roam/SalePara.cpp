#include "game/roam/SalePara.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SalePara::Serialize(engine::save::Archive&) {}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SalePara, "SalePara")
