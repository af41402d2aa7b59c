#pragma once
// The player operations that character rules call but later features own (fishing).
// Each feature fills its hook; an unset hook does nothing.
#include <functional>
#include <memory>
#include <string>

namespace Halvoran {

class FishLogic;
class PlayerLogic;

struct PlayerHooks {
    // Keeps a caught fish (the player's fish list), saving and recording it on the account when asked.
    static inline std::function<void(PlayerLogic&, std::shared_ptr<FishLogic>, bool needSave,
                                     bool needRefreshGotFish)>
        getFish;

    // Empties every hook (tests).
    static void Reset() { getFish = {}; }
};

}  // namespace Halvoran
