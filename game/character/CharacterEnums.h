#pragma once
// Character-side enumerations, saved by value and counted from 0 in the order written; those the tables
// also read are the tables' own.
#include "config/model/EnumNames.h"
#include "config/tables/ApoEnums.h"
#include "config/tables/OfferingEnums.h"

namespace Halvoran {

using Config::ApoAttrType;
using Config::ApoSpecialBuffType;
using Config::ApoSpeEffectType;
using Config::SectFairylandType;

HALVORAN_CONFIG_ENUM(FightRole, LeftLeader, RightLeader)

}  // namespace Halvoran
