#pragma once
// A battle skill of a character; it shares the item identity and naming.
#include "game/items/ItemLogic.h"

namespace Halvoran {

class SkillLogic : public ItemLogic {
public:
    SkillLogic() = default;

    void Serialize(engine::save::Archive& ar) override;
};

}  // namespace Halvoran
