#pragma once
// What the navigation bar asks of forms and models that come later (the shop, the pet info form, the
// spirit tree's state). Each owner fills its hook; an unset hook is logged by the bar and the shortcut
// does nothing.
#include <functional>
#include <memory>
#include <optional>

namespace Halvoran {

class PetLogic;

struct ChangePanelHooks {
    // What the tree icon needs of the player's spirit tree.
    struct TreeState {
        int id = 0;
        float curHealth = 0;
        float weaknessValue = 0;
    };

    // Opens the shop of type Normal.
    static inline std::function<void()> openNormalShop;
    static inline std::function<void(const std::shared_ptr<PetLogic>&)> openPetInfo;
    // The current player's tree; none when the player has no tree.
    static inline std::function<std::optional<TreeState>()> treeState;

    static void Reset() {
        openNormalShop = {};
        openPetInfo = {};
        treeState = {};
    }
};

}  // namespace Halvoran
