#pragma once
// The enumerations of the samsara table that count from 0.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(MissionNeedType, HighLv, Element, XinfaMaster)

}  // namespace Halvoran::Config
