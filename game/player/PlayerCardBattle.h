#pragma once
// The player's card-battle window: its opening, the rewards on show per battle-field level and the
// streaks they unlock, and the repair of the maps older saves kept short.
#include <cstdint>

#include "config/tables/CardEnums.h"

namespace Halvoran {

class PlayerLogic;

namespace PlayerCardBattle {

// A streak map of two entries or fewer (or none) starts again with a streak of 0 per level, a reward map
// likewise with an empty list per level, and an empty map of limited packs with 3 of the limited pack left.
// Run when a life is made and when it is read, so every reader finds whole maps.
void RepairMaps(PlayerLogic& player);
// Opens the card-battle window: its event, 100 years, the window's streaks at 0, new rewards, a save.
// Without an event to announce it the window stays closed.
void OpenWindow(PlayerLogic& player);
// Draws the five rewards on show of each level again.
void RefreshCardBattleRewards(PlayerLogic& player);
// Raises the day's and the window's streak of the level to the streak just won, where lower.
void UpdateWinSuccessiveCount(PlayerLogic& player, Config::BFLevelType curLevel,
                              int32_t onceWinSuccessiveCount);

}  // namespace PlayerCardBattle
}  // namespace Halvoran
