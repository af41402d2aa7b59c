#pragma once
// Coins paid to the player on getting equipment of one quality.
#include <cstdint>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RewardMoneyGotEquipPart {
    ItemQuality GetEquipQuality = ItemQuality::White;
    int32_t RewardCoinCount = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
