#include "game/roam/SalePara.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

// Both prices are kept: a save read back without them would sell every consigned item for nothing.
void SalePara::Serialize(engine::save::Archive& ar) {
    ar.Field("listPrice", listPrice);
    ar.Field("reservationPrice", reservationPrice);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SalePara, "SalePara")
