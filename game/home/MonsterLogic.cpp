#include "game/home/MonsterLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void MonsterLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("name", name);
    ar.Field("description", description);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::MonsterLogic, "MonsterLogic")
