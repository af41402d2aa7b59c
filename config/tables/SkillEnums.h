#pragma once
// The enumerations of the skill table that count from 0: when a skill or buff acts, and whether a buff
// is active or passive.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(TriggerTime, AtOnce, InBattle, InTime)
HALVORAN_CONFIG_ENUM(BuffType, Initiative, Passive)

}  // namespace Halvoran::Config
