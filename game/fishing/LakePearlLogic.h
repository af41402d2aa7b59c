#pragma once
// The player's lake pearl, the fishing tool that takes one bag slot while the player holds it.
#include "game/items/ItemLogic.h"

namespace Halvoran {

class LakePearlLogic : public ItemLogic {
public:
    LakePearlLogic() = default;

    // Defined out of line, so that the file with the save registration is linked in.
    void Serialize(engine::save::Archive& ar) override;
};

}  // namespace Halvoran
