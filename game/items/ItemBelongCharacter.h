#pragma once
// Which side owns an item; stored in saves by value.

namespace Halvoran {

enum class ItemBelongCharacter : int { Player = 0, NPC = 1 };

}  // namespace Halvoran
