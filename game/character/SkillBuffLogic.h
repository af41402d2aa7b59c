#pragma once
// A battle skill buff: a buff that battle skills put on their targets.
#include "game/character/BuffLogic.h"

namespace Halvoran {

class SkillBuffLogic : public BuffLogic {
public:
    SkillBuffLogic() = default;

    void Serialize(engine::save::Archive& ar) override;
};

}  // namespace Halvoran
