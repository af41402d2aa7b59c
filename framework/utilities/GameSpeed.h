#pragma once
// The game-speed factor as the framework sees it. The game core, which owns the speed, fills the
// provider; until then, and after SetProvider({}), the speed is 1.
#include <functional>

namespace Halvoran {

class GameSpeed {
public:
    static void SetProvider(std::function<float()> provider);
    static bool HasProvider();
    // Never 0 or less: a provider answering that (or NaN) would stall every timer, so it reads as 1.
    static float Current();
};

}  // namespace Halvoran
