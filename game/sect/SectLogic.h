#pragma once
// A sect a character belongs to; it shares the item identity and naming. Init rolls a new sect and
// keeps whether it is a detached sect; the sect's level, strength, stand point and entries come with
// the sect rules.
#include "game/items/ItemLogic.h"

namespace Halvoran {

class SectLogic : public ItemLogic {
public:
    SectLogic() = default;

    bool IsDetached() const { return isDetached; }
    void Init(bool isDet);

    void Serialize(engine::save::Archive& ar) override;

private:
    bool isDetached = false;
};

}  // namespace Halvoran
