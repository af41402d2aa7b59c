#include "game/character/SkillBuffLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SkillBuffLogic::Serialize(engine::save::Archive& ar) { BuffLogic::Serialize(ar); }

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SkillBuffLogic, "SkillBuffLogic")
