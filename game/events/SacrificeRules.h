#pragma once
// The rules of an offering, which the offering window runs for its messages: whether the player can
// afford it, what it costs, and the drawn outcome with its toast.
#include <string>

#include "config/model/ConfigEnums.h"

namespace Halvoran {

class PlayerLogic;
class SacrificePara;
class SacrificeTypePara;

namespace SacrificeRules {

// The least money or remaining lifetime an offering asks for.
inline constexpr double kLeastOffering = 1000;

// False (with the refusal toast) when the player has too little of what is offered.
bool Judge(Config::ConsumableType type);
// Takes the offered share of money or lifetime.
void TakeCost(PlayerLogic& player, Config::ConsumableType type);
// Lucky times down by one, one or two outcomes drawn and granted, their text shown as a noted toast;
// returns the text.
std::string GetSacrificeReward(const SacrificePara& para);
// Cost, outcome by the player's luck, then the cool-down.
void Sacrifice(const SacrificeTypePara& para);

}  // namespace SacrificeRules
}  // namespace Halvoran
