#pragma once
// The channel the build was made for and the build tooling's switches for it,
// read once from the built-in resource "ChannelSetting".
#include <memory>
#include <string>

namespace CorvaneBuild::Runtime {

struct BuildSetting {
    bool BuildAppBundle = false;
    bool BuildWithExpansionFiles = false;
    bool CreateSymbolZip = false;
    bool Development = false;
    bool Profiler = false;
    bool ShowSplash = false;
    bool ShowEngineLogo = false;
};

struct ChannelConfig {
    std::string Name;
    std::string ApplicationIdentifier;
    BuildSetting Settings;
};

class ChannelSetting {
public:
    ChannelConfig Config;

    // Loads the asset on first use; null (logged) when it is missing or broken.
    static ChannelSetting* Instance();
    static std::unique_ptr<ChannelSetting> FromJson(const std::string& text, const std::string& source);
    static void SetInstanceForTests(std::unique_ptr<ChannelSetting> setting);

private:
    static inline std::unique_ptr<ChannelSetting> m_Instance;
};

}  // namespace CorvaneBuild::Runtime
