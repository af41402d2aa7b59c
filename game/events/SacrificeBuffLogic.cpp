/*
 * Adds the offering's kind and text to a buff, both at setup and in its saved state, each time
 * after the base class has done its own part.
 */
#include "game/events/SacrificeBuffLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SacrificeBuffLogic::Init(const Config::BuffData& buffData, Config::SacrificeRewardType type,
                              std::string description) {
    BuffLogic::Init(buffData);
    sacrificeRewardType = type;
    desc = std::move(description);
}

void SacrificeBuffLogic::Serialize(engine::save::Archive& ar) {
    BuffLogic::Serialize(ar);
    // Saved with the buff because it keeps no link to the offering row they came from.
    ar.Field("sacrificeRewardType", sacrificeRewardType);
    ar.Field("desc", desc);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SacrificeBuffLogic, "SacrificeBuffLogic")
