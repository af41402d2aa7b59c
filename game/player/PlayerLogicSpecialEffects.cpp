// The player's fields that special effects switch, with the rules of their setters.
#include <algorithm>

#include "game/player/PlayerLogic.h"

namespace Halvoran {

float PlayerLogic::ExtraSacrificeRate() const {
    return std::clamp(extraSacrificeRate, 0.0f, 100.0f);
}

float PlayerLogic::ReduceSacrificeCost() const {
    return std::clamp(reduceSacrificeCost, 0.0f, 100.0f);
}

void PlayerLogic::SetHasLeftIncarnationTalentCount(int32_t v) {
    hasLeftIncarnationTalentCount = std::max(0, v);
}

void PlayerLogic::SetHasRightIncarnationTalentCount(int32_t v) {
    hasRightIncarnationTalentCount = std::max(0, v);
}

void PlayerLogic::SetLeftTimeInfluencedByBuMieZhu(float v) {
    leftTimeInfluencedByBuMieZhu = std::max(0.0f, v);
    if (leftTimeInfluencedByBuMieZhu <= 0) SetCantDeadOneThouandYears(false);
}

}  // namespace Halvoran
