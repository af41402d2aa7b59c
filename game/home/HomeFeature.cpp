/*
 * Registers the home window and its tree, furnace, pet info and find-pet panels as form types in
 * one call.
 */
#include "game/Features.h"
#include "game/home/FindPetPanel.h"
#include "game/home/FurnacePanel.h"
#include "game/home/HomeWnd.h"
#include "game/home/PetInfoPanel.h"
#include "game/home/TreePanel.h"

namespace Halvoran {

void Features::RegisterHome() {
    HomeWnd::RegisterType();
    TreePanel::RegisterType();
    FurnacePanel::RegisterType();
    PetInfoPanel::RegisterType();
    FindPetPanel::RegisterType();
}

}  // namespace Halvoran
