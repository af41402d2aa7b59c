#pragma once
// The advertising manager: rewarded videos, the advertising offers and their cool-downs.
#include "framework/core/MonoSingleton.h"

namespace Halvoran {

class ADMgr : public MonoSingleton<ADMgr> {
public:
    // Offers the extra bag when the player has not taken it; without an advertising kit the video fails
    // at once with its toast.
    void ShowAdBag();
    // Starts the advertising kit of the build's market and its offer timers; the desktop build has no kit,
    // so only the request is logged.
    void InitAds();
};

}  // namespace Halvoran
