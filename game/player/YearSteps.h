#pragma once
// The steps of the player's yearly update that belong to features built above the player's core (bow
// fragments, card battle). Each feature fills its step; an unset step does nothing.
// The order they run in is RefreshAttrByYear's.
#include <functional>
#include <memory>

namespace Halvoran {

class PlayerLogic;

struct YearSteps {
    using Step = std::function<void(PlayerLogic&, float year)>;

    static inline std::function<void(PlayerLogic&)> triggerBowFragEvent;
    // Opens the card-battle window once its count-down has run out.
    static inline std::function<void(PlayerLogic&)> openCardBattleWindow;

    // Empties every step (tests).
    static void Reset() {
        triggerBowFragEvent = {};
        openCardBattleWindow = {};
    }
};

}  // namespace Halvoran
