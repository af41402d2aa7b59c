#include "game/sect/SectLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SectLogic::SetSectDetails(double value) {
    sectDetails = std::max(0.0, std::floor(value));
    OnSectDetails.Invoke(sectDetails);
}

void SectLogic::Init(bool isDet) {
    isDetached = isDet;
}

void SectLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("sectDetails", sectDetails);
    ar.Field("isDetached", isDetached);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SectLogic, "SectLogic")
