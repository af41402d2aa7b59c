#pragma once
// What character rules ask of the game manager and the battle manager, which are
// built above them. Each owner fills its hook; an unset hook does nothing or answers "none".
#include <functional>
#include <memory>
#include <string>

namespace Halvoran {

class CharacterLogic;
enum class FightRole : int;

namespace Config {
enum class BattleEndType : int;
enum class EventType : int;
}  // namespace Config

struct CharacterHooks {
    static inline std::function<bool()> isInBattle;
    // The right-hand leader of the running battle; null when none.
    static inline std::function<std::shared_ptr<CharacterLogic>()> rightLeader;
    // The opposing leader of a side; null when none.
    static inline std::function<std::shared_ptr<CharacterLogic>(FightRole)> getOtherCharacter;
    // Starts a battle of help type Click between the player (left) and a character (right); onEnd runs
    // with how it ended.
    static inline std::function<void(std::shared_ptr<CharacterLogic> left,
                                     std::shared_ptr<CharacterLogic> right,
                                     std::function<void(Config::BattleEndType)> onEnd)>
        startBattleWithCharacter;
    // Ends the running battle as the given end; nothing when none runs.
    static inline std::function<void(Config::BattleEndType)> battleEnd;
    // Lets random events of the kind start again.
    static inline std::function<void(Config::EventType)> removeNoShowType;

    static void Reset() {
        isInBattle = {};
        rightLeader = {};
        getOtherCharacter = {};
        startBattleWithCharacter = {};
        battleEnd = {};
        removeNoShowType = {};
    }
};

}  // namespace Halvoran
