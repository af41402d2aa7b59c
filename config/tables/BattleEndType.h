#pragma once
// How a battle ended, as the roam and event tables name it.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(BattleEndType, Lose, Win, Draw)

}  // namespace Halvoran::Config
