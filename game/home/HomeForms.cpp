/*
 * Registers the furnace, pet info and find-pet forms without the home window and tree panel.
 */
#include "game/home/HomeForms.h"

#include "game/home/FindPetPanel.h"
#include "game/home/FurnacePanel.h"
#include "game/home/PetInfoPanel.h"

namespace Halvoran::HomeForms {

void RegisterTypes() {
    FurnacePanel::RegisterType();
    PetInfoPanel::RegisterType();
    FindPetPanel::RegisterType();
}

}  // namespace Halvoran::HomeForms
