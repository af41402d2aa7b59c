#pragma once
// A talent of a character: an item that carries rewards.
#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran {

class TalentItemLogic : public HasSameAttrItemLogic {
public:
    TalentItemLogic() = default;

    void Serialize(engine::save::Archive& ar) override;
};

}  // namespace Halvoran
