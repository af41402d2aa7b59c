#pragma once
// What the end of a life asks of the features not built yet. Each
// owner fills its hook; an unset hook does nothing or answers "none".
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

    // Empties every hook (tests).
    static void Reset() {}
};

}  // namespace Halvoran
