#include "game/battle/SkillLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SkillLogic::Serialize(engine::save::Archive& ar) { ItemLogic::Serialize(ar); }

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SkillLogic, "SkillLogic")
