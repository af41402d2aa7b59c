#pragma once
// The enumerations of the pet, pet mood and pet personality tables.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(PetType, Attack, Assistant)
HALVORAN_CONFIG_ENUM(PetAtkType, Physical, Magical)
HALVORAN_CONFIG_ENUM(MoodLevel, Lowest, Low, High, Highest)
HALVORAN_CONFIG_ENUM(HomeBuffType, HerbGrowSpeed, CostReikiSpeed, HerbUpgradeSpeed, PetTakeHerb,
                     ChangeMoodSpeed)

static_assert(static_cast<int>(MoodLevel::Highest) == 3);
static_assert(static_cast<int>(HomeBuffType::ChangeMoodSpeed) == 4);

}  // namespace Halvoran::Config
