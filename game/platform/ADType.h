#pragma once
// What a rewarded video is watched for; the advertising offers, their cool-downs and the watch counts
// are keyed by it.
#include "config/model/EnumNames.h"

namespace Halvoran {

HALVORAN_CONFIG_ENUM(ADType, ReLife, LearnXinfa, RefreshMission, Luck, Talent, HangDouble, SpeedUp, AdBag,
                     ExtendSpeedUp, ExpElixir, UnlockTreeSlot, RefreshSEquip, ResetBuildPoint, RoamPoints,
                     BaitCount, Faint, ApoEquip, ArcheryRestart, RefreshSect, None)

static_assert(static_cast<int>(ADType::RefreshSEquip) == 11 && static_cast<int>(ADType::None) == 19);

}  // namespace Halvoran
