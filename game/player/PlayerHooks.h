#pragma once
// The player operations that character rules call but later features own (the survive game, fishing).
// Each feature fills its hook; an unset hook does nothing.
#include <functional>
#include <memory>
#include <string>

namespace Halvoran {

class CharacterLogic;
class FishLogic;
class PlayerLogic;

struct PlayerHooks {
    // Opens the survive (tribulation) game for the character with its two endings.
    static inline std::function<void(CharacterLogic&, std::function<void()> success, std::function<void()> fail)>
        openSurvive;
    // Keeps a caught fish (the player's fish list), saving and recording it on the account when asked.
    static inline std::function<void(PlayerLogic&, std::shared_ptr<FishLogic>, bool needSave, bool needRefreshGotFish)>
        getFish;

    // Empties every hook (tests).
    static void Reset() {
        openSurvive = {};
        getFish = {};
    }
};

}  // namespace Halvoran

