#pragma once
// The ways a cloud game can end; "WinEveil" is spelled so in the authored data.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(GameEndType, WinJustice, WinNormal, WinEveil, Lose)

}  // namespace Halvoran::Config
