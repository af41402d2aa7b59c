#include "game/cultivation/SamsaraLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

// The cool-down text comes with the rebirth features; until then the stored description stands.
std::string SamsaraLogic::GetDescription() { return ItemLogic::GetDescription(); }

void SamsaraLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("curSamsaraCount", curSamsaraCount);
    ar.Field("samsaraCDTime", samsaraCDTime);
    ar.Field("curSamsaraTime", curSamsaraTime);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SamsaraLogic, "SamsaraLogic")
