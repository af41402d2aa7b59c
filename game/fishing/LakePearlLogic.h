#pragma once
// The player's lake pearl, the fishing tool that takes one bag slot while the player holds it.
#include "game/items/ItemLogic.h"

namespace Halvoran {

class LakePearlLogic : public ItemLogic {
public:
    LakePearlLogic() = default;
};

}  // namespace Halvoran
