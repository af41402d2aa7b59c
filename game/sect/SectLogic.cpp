#include "game/sect/SectLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SectLogic::Init(bool isDet) {
    isDetached = isDet;
}

void SectLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("isDetached", isDetached);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SectLogic, "SectLogic")
