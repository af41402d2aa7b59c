#pragma once
// What the end of a life asks of the features not built yet (card battle, advertising, archery). Each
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

    // Offers a rewarded advertisement; exactly one of the two actions runs.
    static inline std::function<void(ADType, const std::string& confirm, const std::string& cancel,
                                     Action watched, Action cancelled)>
        offerAd;
    static inline Action closeArcheryPanel;

    // Empties every hook (tests).
    static void Reset() {
        offerAd = {};
        closeArcheryPanel = {};
    }
};

}  // namespace Halvoran
