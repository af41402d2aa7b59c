#pragma once
// The trusted clock and the internet reach as tests and journey scripts replace them (a fixed festival day,
// an offline device). Unset, the network time service answers; the game itself never sets them.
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
