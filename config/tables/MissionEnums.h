#pragma once
// The kinds of missions and rush jobs, and the three levels of a rush-job tier.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(MissionType, Normal, Sect, RushJob)
HALVORAN_CONFIG_ENUM(RushJobType, MonsterFight, Dance, Inspiration, Archery)
HALVORAN_CONFIG_ENUM(ThreeQuality, Low, Middle, High)

}  // namespace Halvoran::Config
