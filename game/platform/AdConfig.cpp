/*
 * Finds the settings asset for a market platform and turns its JSON into the one shared settings
 * object. Instance asks PathOf for the asset path, loads and parses the text, and keeps the result
 * in s_AdConfig, which ends every later call early. A failed attempt stores nothing, so the caller
 * gets null and the next call tries again.
 */
#include "game/platform/AdConfig.h"

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"

namespace Halvoran {

using CorvaneMarkets::Runtime::Market::MarketPlatform;

// Some markets share a file: HUAWEI reads the AndroidDomestic one, OppoSuperCasual the Oppo one. A
// platform not listed here falls to the default and has no settings, so a new market needs its own
// case.
std::optional<std::string> AdConfig::PathOf(MarketPlatform platform) {
    switch (platform) {
        case MarketPlatform::IOS:
            return "Config/Ad/ATSDK_IOS";
        case MarketPlatform::IOSForeign:
            return "Config/Ad/TolvekIOS";
        case MarketPlatform::AndroidDomestic:
        case MarketPlatform::HUAWEI:
            return "Config/Ad/ATSDK_Android";
        case MarketPlatform::Vivo:
            return "Config/Ad/Vivo";
        case MarketPlatform::Oppo:
        case MarketPlatform::OppoSuperCasual:
            return "Config/Ad/Oppo";
        case MarketPlatform::C233:
            return "Config/Ad/C233";
        case MarketPlatform::AndroidForeign:
            return "Config/Ad/ATSDK_AndroidForeign";
        case MarketPlatform::Mi:
            return "Config/Ad/Mi";
        case MarketPlatform::C7723:
            return "Config/Ad/ATSDK_C7723";
        case MarketPlatform::QH360:
            return "Config/Ad/360";
        case MarketPlatform::MEIZU:
            return "Config/Ad/MEIZU";
        case MarketPlatform::YYBao:
            return "Config/Ad/YYBao";
        case MarketPlatform::Sarpo:
            return "Config/Ad/Sarpo";
        case MarketPlatform::Tolvek:
            return "Config/Ad/Tolvek";
        default:
            return std::nullopt;
    }
}

std::shared_ptr<AdConfig> AdConfig::Instance(MarketPlatform platform) {
    if (s_AdConfig) return s_AdConfig;
    const std::string name = CorvaneMarkets::Runtime::Market::MarketPlatformName(platform);
    engine::Log::Debug("AdConfig: market platform " + name);
    const std::optional<std::string> path = PathOf(platform);
    if (!path) {
        // A platform without ad settings gets none, not a crash of the title page.
        engine::Log::Error("AdConfig: the market platform " + name + " has no ad settings; 没找到广告配置");
        return nullptr;
    }
    if (auto asset = engine::Content::LoadBuiltIn(*path)) {
        try {
            const auto json = nlohmann::json::parse(asset->text());
            // Filled locally and stored only when complete. An absent key takes its default, but a
            // key of the wrong type throws, such as ShowSplash given as "yes"; the catch then logs
            // it and s_AdConfig stays empty.
            auto config = std::make_shared<AdConfig>();
            // Without a Name in the file the path stands in for it, such as Config/Ad/Vivo.
            config->Name = json.value("Name", *path);
            config->AppId = json.value("AppId", "");
            config->AppKey = json.value("AppKey", "");
            config->BannerId = json.value("BannerId", "");
            config->InterstitialId = json.value("InterstitialId", "");
            config->RewardVideoId = json.value("RewardVideoId", "");
            config->ShowSplash = json.value("ShowSplash", false);
            config->SplashId = json.value("SplashId", "");
            s_AdConfig = std::move(config);
        } catch (const std::exception& e) {
            engine::Log::Error("AdConfig: builtin/" + *path + ".json: " + e.what());
        }
    }
    // A broken file logs a second error here, after the one from the catch; a missing asset logs
    // only this one.
    if (s_AdConfig)
        engine::Log::Debug("Current AdConfig.Name is :" + s_AdConfig->Name);
    else
        engine::Log::Error("AdConfig: 没找到广告配置 (" + *path + ")");
    return s_AdConfig;
}

}  // namespace Halvoran
