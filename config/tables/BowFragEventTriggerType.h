#pragma once
// What may reveal a bow fragment. ByHearb is spelled so in the authored data.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(BowFragEventTriggerType, ByYear, ByHearb, ByElixir, ByClick, BySectDonate, ByRoam, ByBox)

static_assert(static_cast<int>(BowFragEventTriggerType::ByBox) == 6);

}  // namespace Halvoran::Config
