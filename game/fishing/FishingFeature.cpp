/*
 * Registers the five types of the fishing feature in one call; a further fishing form would need
 * its own line here.
 */
#include "game/Features.h"
#include "game/fishing/DancePanel.h"
#include "game/fishing/FishInfo.h"
#include "game/fishing/FishShop.h"
#include "game/fishing/FishingPanel.h"
#include "game/fishing/LakePearl.h"

namespace Halvoran {

void Features::RegisterFishing() {
    DancePanel::RegisterType();
    FishInfo::RegisterType();
    FishShop::RegisterType();
    FishingPanel::RegisterType();
    LakePearl::RegisterType();
}

}  // namespace Halvoran
