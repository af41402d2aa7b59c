#pragma once
// What the end of a life asks of the game manager, the save slots, the forms and the features built
// above the player (card battle, advertising). Each owner fills its hook; an unset hook
// does nothing or answers "none".
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Halvoran {

class CardLogic;
class PlayerLogic;
enum class ADType : int;

struct LifeHooks {
    using Action = std::function<void()>;

    // Opens the loading form, which runs the action behind it.
    static inline std::function<void(Action)> openLoading;
    static inline std::function<void(bool)> setIsLoaded;
    // Makes the player the saved player of the current slot.
    static inline std::function<void(std::shared_ptr<PlayerLogic>)> playerSave;
    // Unloads the main scene and loads the title scene; onLoaded runs once both are done.
    static inline std::function<void(Action onLoaded)> reloadScene;
    // Hides the framework's main UI and opens the toast form over the title scene.
    static inline Action showTitleUI;
    // The game manager's start of the game from the chosen slot.
    static inline Action startGame;
    // Cards of the ended life's character for the account's collection.
    static inline std::function<std::vector<std::shared_ptr<CardLogic>>(PlayerLogic&)> lastCloudSelfCards;
    // Offers a rewarded advertisement; exactly one of the two actions runs.
    static inline std::function<void(ADType, const std::string& confirm, const std::string& cancel,
                                     Action watched, Action cancelled)>
        offerAd;
    // Plays the transition form, running the action while it covers the screen.
    static inline std::function<void(Action)> playTransition;
    static inline Action closeArcheryPanel;

    // Empties every hook (tests).
    static void Reset() {
        openLoading = {};
        setIsLoaded = {};
        playerSave = {};
        reloadScene = {};
        showTitleUI = {};
        startGame = {};
        lastCloudSelfCards = {};
        offerAd = {};
        playTransition = {};
        closeArcheryPanel = {};
    }
};

}  // namespace Halvoran
