#pragma once
// A cultivation technique held in a character's lists.
#include "game/items/ItemLogic.h"

namespace Halvoran {

class GongfaLogic : public ItemLogic {
public:
    GongfaLogic() = default;

    using ItemLogic::Use;
    void Use() override;

    void Serialize(engine::save::Archive& ar) override;
};

}  // namespace Halvoran
