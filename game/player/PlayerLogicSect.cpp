// The player's part in repairing the sect of an older save.
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

// The life as its sect's facilities hold it; null when nothing shares it.
std::shared_ptr<PlayerLogic> Shared(PlayerLogic& player) {
    return std::dynamic_pointer_cast<PlayerLogic>(player.weak_from_this().lock());
}

}  // namespace

void PlayerLogic::PlayerDealSaveAddItem() {
    const std::shared_ptr<Halvoran::SectLogic> sect = SectLogic();
    if (!sect) return;
    sect->DealSaveAddItem(SectPosition(), Shared(*this));
    // The mission hall is the second facility.
    if (sect->SectFacilities().size() > 1 && sect->SectFacilities()[1])
        SetSectMissionReserve(
            ConfigDataMgr::GetSectMissionCountByScretLv(sect->SectFacilities()[1]->Level()));
}

void PlayerLogic::DealSectFacilitySave() {
    if (const std::shared_ptr<Halvoran::SectLogic> sect = SectLogic())
        sect->DealSectFacilitySave(Shared(*this));
}

void PlayerLogic::ResetSectFacilityLevel() {
    if (const std::shared_ptr<Halvoran::SectLogic> sect = SectLogic())
        sect->ResetSectFacilities(Shared(*this));
}

void PlayerLogic::RepairSectFacilities() {
    if (const std::shared_ptr<Halvoran::SectLogic> sect = SectLogic())
        sect->RepairSectFacilitiesIsEmpty(Shared(*this));
}

}  // namespace Halvoran
