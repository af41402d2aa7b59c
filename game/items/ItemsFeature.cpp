/*
 * Gathers the registration of four item classes into one call, with each class supplying its own
 * RegisterType.
 */
#include "game/Features.h"
#include "game/items/AirBag.h"
#include "game/items/BatchUsePanel.h"
#include "game/items/GotSEquipPanel.h"
#include "game/items/ItemManual.h"

namespace Halvoran {

void Features::RegisterItems() {
    GotSEquipPanel::RegisterType();
    AirBag::RegisterType();
    BatchUsePanel::RegisterType();
    ItemManual::RegisterType();
}

}  // namespace Halvoran
