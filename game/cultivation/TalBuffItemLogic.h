#pragma once
// A talent's lasting attribute buff: a plain buff, kept as its own kind so talent buffs can be told
// from the others.
#include "game/character/BuffLogic.h"

namespace Halvoran {

class TalBuffItemLogic : public BuffLogic {
public:
    TalBuffItemLogic() = default;
};

}  // namespace Halvoran
