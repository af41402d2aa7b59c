#include "game/items/AirBag.h"

#include "config/model/ConfigEnums.h"

namespace Halvoran {

bool AirBag::IsRealItem(Config::RewardType type) {
    // Bit n stands for reward value n: arts, boxes, herbs, elixirs, materials, equipment, sect details
    // and experience speed arrive as bag items.
    constexpr unsigned kRealItemMask = 0xBF04;
    const int value = static_cast<int>(type);
    if (value < 0 || value > static_cast<int>(Config::RewardType::CardTicket)) return true;
    return (kRealItemMask >> value) & 1U;
}

bool AirBag::JudgeItemCanHeap(Config::ItemType type) {
    return type == Config::ItemType::Box || type == Config::ItemType::Material;
}

}  // namespace Halvoran
