#pragma once
// The shipped description of the build: market platform and version numbers,
// read once from the built-in resource "BuildConfiguration".
#include <memory>
#include <string>

#include "framework/core/build/MarketPlatform.h"

namespace CorvaneBuild::Runtime {

class BuildConfiguration {
public:
    int MainVer = 0;
    int SubVer = 0;
    int BuildVer = 0;
    CorvaneMarkets::Runtime::Market::MarketPlatform MarketPlatform =
        CorvaneMarkets::Runtime::Market::MarketPlatform::None;
    bool BuildForTest = false;
    bool ShowLog = false;
    bool R18 = false;

    // Loads the asset on first use; null (logged) when it is missing or broken.
    static BuildConfiguration* Instance();
    std::string VersionCode() const;

    // Parses the asset's JSON text; null and a logged error naming the place when it does not fit.
    static std::unique_ptr<BuildConfiguration> FromJson(const std::string& text, const std::string& source);
    static void SetInstanceForTests(std::unique_ptr<BuildConfiguration> config);

private:
    static inline std::unique_ptr<BuildConfiguration> s_Instance;
};

}  // namespace CorvaneBuild::Runtime
