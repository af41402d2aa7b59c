#pragma once
// The ad settings of one market platform, loaded once from the built-in resources by path.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/build/MarketPlatform.h"

namespace Halvoran {

class AdConfig {
public:
    using MarketPlatform = CorvaneMarkets::Runtime::Market::MarketPlatform;

    std::string Name;
    std::string AppId;
    std::string AppKey;
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardVideoId;
    bool ShowSplash = false;
    std::string SplashId;

    // The cached settings whatever the argument once one was loaded; else those of the platform, or
    // none with an error when the platform has none or the asset is missing or broken.
    static std::shared_ptr<AdConfig> Instance(MarketPlatform platform);
    // Where the settings of a platform lie; none for a platform without ad settings.
    static std::optional<std::string> PathOf(MarketPlatform platform);
    static void ResetCacheForTests() { s_AdConfig.reset(); }

private:
    static inline std::shared_ptr<AdConfig> s_AdConfig;
};

}  // namespace Halvoran
