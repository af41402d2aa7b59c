#pragma once
// Text assets that ship inside the program rather than in the content
// catalog ("BuiltInBundle", "BuildConfiguration", "ChannelSetting").
#include <optional>
#include <string>

namespace Corvane::Framework::Runtime {

class BuiltInResources {
public:
    // The text of content/builtin/<name>.json; nothing when it is missing.
    static std::optional<std::string> LoadText(const std::string& name);
    static std::string PathOf(const std::string& name);
};

}  // namespace Corvane::Framework::Runtime
