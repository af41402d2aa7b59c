/*
 * Lets both roam classes register their own types in one call.
 */
#include "game/Features.h"
#include "game/roam/RoamChoose.h"
#include "game/roam/RoamPanel.h"

namespace Halvoran {

void Features::RegisterRoam() {
    RoamChoose::RegisterType();
    RoamPanel::RegisterType();
}

}  // namespace Halvoran
