#pragma once
// The tutorial guides; a finished one is kept in the player's finished-guide list by its number.
#include "config/model/EnumNames.h"

namespace Halvoran {

HALVORAN_CONFIG_ENUM(GuideType, MonsterFight, Dance, Inspiration, LearnXinfa, CatchPet, MainFunc, Home,
                     Survive, InSect, FindSect, Equip, Tree, FindTree, Fishing, FindSacrifice, SacrificeTip,
                     FishingExtra, CloudGame_2, CloudGame_3, CloudGame_4, CloudGame_5, CloudGame_6,
                     CloudGame_7, CloudGame_8, CloudGame_9, CloudGame_10, CardBattle)

static_assert(static_cast<int>(GuideType::Equip) == 10 && static_cast<int>(GuideType::CardBattle) == 26);

}  // namespace Halvoran
