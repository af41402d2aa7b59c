#pragma once
// A talent's lasting attribute buff: a plain buff, kept as its own kind so talent buffs can be told
// from the others.
#include "game/character/BuffLogic.h"

namespace Halvoran {

class TalBuffItemLogic : public BuffLogic {
public:
    TalBuffItemLogic() = default;

    // Defined out of line, so that the file with the save registration is linked in.
    void Serialize(engine::save::Archive& ar) override;
};

}  // namespace Halvoran
