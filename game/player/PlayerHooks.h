#pragma once
// The player operations that character rules call but later features own (bag, save, rebirth, super
// equipment, analytics, guide, tree events, survive game). Each feature fills its hook;
// an unset hook does nothing.
#include <functional>
#include <memory>
#include <string>

namespace Halvoran::Config {
enum class ItemType : int;
}

namespace Halvoran {

class CharacterLogic;
class FishLogic;
class ItemLogic;
class PlayerLogic;

struct PlayerHooks {
    // Revives the player instead of letting it die.
    static inline std::function<void(PlayerLogic&)> nirvana;
    static inline std::function<void(PlayerLogic&, int id, int count, Config::ItemType type)> removeItemByCount;
    // Adds a new item to the bag and saves; false when it was not added (a full bag).
    static inline std::function<bool(PlayerLogic&, std::shared_ptr<ItemLogic>)> addItem;
    static inline std::function<void()> save;
    // Progress of a super-equipment condition by its name ("GetMoney", "PassedYears").
    static inline std::function<void(PlayerLogic&, const std::string& condition, double value)> superEquipCondition;
    static inline std::function<void(PlayerLogic&, double years)> superEquipDuraYears;
    static inline std::function<void(const std::string& eventName)> analytics;
    static inline std::function<void(PlayerLogic&)> startTreeGuide;
    static inline std::function<void(PlayerLogic&, int eventId)> triggerTreeEvent;
    // Opens the survive (tribulation) game for the character with its two endings.
    static inline std::function<void(CharacterLogic&, std::function<void()> success, std::function<void()> fail)>
        openSurvive;
    // Keeps a caught fish (the player's fish list), saving and recording it on the account when asked.
    static inline std::function<void(PlayerLogic&, std::shared_ptr<FishLogic>, bool needSave, bool needRefreshGotFish)>
        getFish;

    // Empties every hook (tests).
    static void Reset() {
        nirvana = {};
        removeItemByCount = {};
        addItem = {};
        save = {};
        superEquipCondition = {};
        superEquipDuraYears = {};
        analytics = {};
        startTreeGuide = {};
        triggerTreeEvent = {};
        openSurvive = {};
        getFish = {};
    }
};

}  // namespace Halvoran

// --- item hooks ---
// What equipment and other items ask of the bag, the home and forms built later; unset hooks do nothing.
#include <vector>

namespace Halvoran {

class ConfirmPara;
class RewardInfoPara;

struct ItemHooks {
    // Whether the player's bag has at least count free slots (it may offer the extra bag when not);
    // unset: only a need of 0 fits.
    static inline std::function<bool(PlayerLogic&, int count)> judgeHasEnoughSlot;
    // Opens the confirm dialog with the record.
    static inline std::function<void(const ConfirmPara&)> openConfirm;
    // Opens the reward tip over the current form with what was received.
    static inline std::function<void(const std::vector<std::shared_ptr<RewardInfoPara>>&)> openRewardTip;
    static inline std::function<void()> closeHomeWnd;
    static inline std::function<void(PlayerLogic&)> clearHomeHerbs;

    // Empties every hook (tests).
    static void Reset() {
        judgeHasEnoughSlot = {};
        openConfirm = {};
        openRewardTip = {};
        closeHomeWnd = {};
        clearHomeHerbs = {};
    }
};

}  // namespace Halvoran
