#include "game/cultivation/TalentItemLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void TalentItemLogic::Serialize(engine::save::Archive& ar) { HasSameAttrItemLogic::Serialize(ar); }

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::TalentItemLogic, "TalentItemLogic")
