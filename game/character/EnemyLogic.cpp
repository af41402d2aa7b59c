#include "game/character/EnemyLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

EnemyLogic::~EnemyLogic() = default;

std::shared_ptr<EnemyLogic> EnemyLogic::New() {
    return MakeNew<EnemyLogic>();
}

void EnemyLogic::Serialize(engine::save::Archive& ar) {
    NpcLogic::Serialize(ar);
    ar.Field("passedYears", passedYears);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::EnemyLogic, "EnemyLogic")
