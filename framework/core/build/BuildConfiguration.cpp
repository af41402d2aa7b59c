/*
 * Turns the built-in BuildConfiguration JSON into one shared object of version numbers, market
 * platform and switches. Instance loads the asset on first use and passes its text to FromJson,
 * which checks field by field and gives up at the first that does not fit. Fields absent from the
 * JSON keep their defaults. A failed load leaves the shared slot empty, so the next Instance call
 * tries again.
 */
#include "framework/core/build/BuildConfiguration.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"

namespace CorvaneBuild::Runtime {

using CorvaneMarkets::Runtime::Market::MarketPlatform;

std::unique_ptr<BuildConfiguration> BuildConfiguration::FromJson(const std::string& text,
                                                                 const std::string& source) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error(source + ": not a JSON object");
        return nullptr;
    }
    static const std::set<std::string> kFields = {"MainVer",      "SubVer",  "BuildVer", "MarketPlatform",
                                                  "BuildForTest", "ShowLog", "R18"};
    auto config = std::make_unique<BuildConfiguration>();
    for (auto& [key, value] : j.items()) {
        if (!kFields.count(key)) {
            engine::Log::Error(source + ": " + key + ": unknown field");
            return nullptr;
        }
        bool ok = true;
        if (key == "MainVer" || key == "SubVer" || key == "BuildVer") {
            ok = value.is_number_integer();
            if (ok)
                (key == "MainVer"  ? config->MainVer
                 : key == "SubVer" ? config->SubVer
                                   : config->BuildVer) = value;
        } else if (key == "MarketPlatform") {
            // The string test comes first because reading another JSON type as a string throws;
            // the name "GooglePlay" is accepted, the number 19 is not.
            ok = value.is_string() && CorvaneMarkets::Runtime::Market::ParseMarketPlatform(
                                          value.get<std::string>().c_str(), config->MarketPlatform);
        } else {
            // Whatever passed the field list without a branch above is taken as a boolean and
            // lands in R18 unless named here, so a new field needs its own case.
            ok = value.is_boolean();
            if (ok)
                (key == "BuildForTest" ? config->BuildForTest
                 : key == "ShowLog"    ? config->ShowLog
                                       : config->R18) = value;
        }
        if (!ok) {
            engine::Log::Error(source + ": " + key + ": unexpected value " + value.dump());
            return nullptr;
        }
    }
    return config;
}

BuildConfiguration* BuildConfiguration::Instance() {
    if (!s_Instance) {
        auto asset = engine::Content::LoadBuiltIn("BuildConfiguration");
        std::string source = engine::Content::BuiltInContentFolder() + "/BuildConfiguration.json";
        if (!asset) {
            engine::Log::Error(source + ": missing");
            return nullptr;
        }
        s_Instance = FromJson(asset->text(), source);
    }
    return s_Instance.get();
}

std::string BuildConfiguration::VersionCode() const {
    return std::to_string(MainVer) + "." + std::to_string(SubVer) + "." + std::to_string(BuildVer);
}

void BuildConfiguration::SetInstanceForTests(std::unique_ptr<BuildConfiguration> config) {
    // Passing null empties the slot, so the next Instance call loads the asset again.
    s_Instance = std::move(config);
}

}  // namespace CorvaneBuild::Runtime
