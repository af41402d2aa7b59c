#pragma once
// What the navigation bar asks of forms that come later (the shop). Each owner fills its hook; an unset hook
// is logged by the bar and the shortcut does nothing.
#include <functional>
#include <memory>

namespace Halvoran {

struct ChangePanelHooks {
    // Opens the shop of type Normal.
    static inline std::function<void()> openNormalShop;

    static void Reset() { openNormalShop = {}; }
};

}  // namespace Halvoran
