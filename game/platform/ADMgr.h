#pragma once
// The advertising manager: rewarded videos, the advertising offers and their cool-downs.
#include <functional>
#include <map>

#include "framework/core/MonoSingleton.h"

namespace Halvoran {

enum class ADType : int;

class ADMgr : public MonoSingleton<ADMgr> {
public:
    // Offers the extra bag when the player has not taken it; without an advertising kit the video fails
    // at once with its toast.
    void ShowAdBag();
    // Every rewarded-video offer plays through here; watched runs once the video has been seen. Without an
    // advertising kit the video fails at once with its toast and watched never runs.
    static void ShowRewardVideo(ADType type, const std::function<void()>& watched);
    // As above, but a failure runs `failed` (the offer's own toast) in place of the common toast.
    static void ShowRewardVideo(ADType type, const std::function<void()>& watched,
                                const std::function<void()>& failed);
    // The common toast of a video that failed.
    static void ToastVideoFailed();
    // Starts the advertising kit of the build's market and its offer timers; the desktop build has no kit,
    // so only the request is logged.
    void InitAds();
    // Seconds left before an offer of each kind may show again; the advertising kit counts them down.
    static std::map<ADType, int>& AdCdDic();
};

}  // namespace Halvoran
