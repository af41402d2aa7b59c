#pragma once
// What the game manager's start-up and frame step ask of managers and forms not built yet (advertising, the
// archery game) and the network clock tests set. Each owner fills its hook; an unset
// hook is logged once per call by the manager and does nothing (queries answer "none").
#include <functional>
#include <string>

namespace engine {
class DateTime;
}

namespace Halvoran {

struct GameMgrHooks {
    using Action = std::function<void()>;

    // The trusted clock, its refresh and its reach; unset, the network time service.
    static inline std::function<engine::DateTime()> networkNow;
    static inline Action refreshNetworkTime;
    static inline std::function<bool()> hasInternet;

    // Empties every hook (tests).
    static void Reset() {
        networkNow = {};
        refreshNetworkTime = {};
        hasInternet = {};
    }
};

}  // namespace Halvoran
