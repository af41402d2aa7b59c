#pragma once
// What the navigation bar asks of forms that come later (the shop, the pet info form). Each owner fills
// its hook; an unset hook is logged by the bar and the shortcut does nothing.
#include <functional>
#include <memory>

namespace Halvoran {

class PetLogic;

struct ChangePanelHooks {
    // Opens the shop of type Normal.
    static inline std::function<void()> openNormalShop;
    static inline std::function<void(const std::shared_ptr<PetLogic>&)> openPetInfo;

    static void Reset() {
        openNormalShop = {};
        openPetInfo = {};
    }
};

}  // namespace Halvoran
