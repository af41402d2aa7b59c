#pragma once
// What the player status display asks of parts built later: the bow-fragment event. An unset hook logs
// and does nothing.
#include <functional>

namespace Halvoran {

struct PlayerStatusWndHooks {
    // Triggers the bow-fragment event of a fragment.
    static inline std::function<void(int fragId)> triggerBowFragEvent;

    static void Reset() { triggerBowFragEvent = {}; }
};

}  // namespace Halvoran
