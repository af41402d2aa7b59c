#pragma once
// What the player status display asks of parts built later: the bow-fragment event and the life's own
// click count. An unset hook logs and does nothing (the count then reads 0, which triggers nothing).
#include <functional>

namespace Halvoran {

class PlayerLogic;

struct PlayerStatusWndHooks {
    // Triggers the bow-fragment event of a fragment.
    static inline std::function<void(int fragId)> triggerBowFragEvent;
    // Adds one to the life's click count and gives the new count.
    static inline std::function<int(PlayerLogic&)> addLifeClick;

    static void Reset() {
        triggerBowFragEvent = {};
        addLifeClick = {};
    }
};

}  // namespace Halvoran
