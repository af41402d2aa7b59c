#pragma once
// A sect a character belongs to; it shares the item identity and naming. Init rolls a new sect and
// keeps whether it is a detached sect; it gathers development points (details). The sect's level,
// strength, stand point, entries and promotion come with the sect rules.
#include "engine/core/Signal.h"
#include "game/items/ItemLogic.h"

namespace Halvoran {

class SectLogic : public ItemLogic {
public:
    SectLogic() = default;

    bool IsDetached() const { return isDetached; }
    double SectDetails() const { return sectDetails; }
    // Keeps whole points, never below 0; raises OnSectDetails with what it kept.
    void SetSectDetails(double value);
    void Init(bool isDet);

    void Serialize(engine::save::Archive& ar) override;

    engine::Signal<double> OnSectDetails;

private:
    double sectDetails = 0;
    bool isDetached = false;
};

}  // namespace Halvoran
