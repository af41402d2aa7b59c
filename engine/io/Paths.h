#pragma once
// Where the app keeps its files: the writable data folder (an override given
// by the --data-dir option, else the XDG data home) and the read-only content
// folder. The data folder is created the first time it is asked for.
#include <string>
#include <string_view>

namespace engine {

class Paths {
public:
    // An empty dir drops the override and goes back to the XDG location.
    static void SetDataDir(const std::string& dir);
    // Absolute; created on first use after each change.
    static std::string DataDir();

    // An empty dir goes back to the default: the source tree's content/ folder,
    // looked for above the executable, then at the path the engine was built from.
    static void SetContentDir(const std::string& dir);
    static std::string ContentDir();
    // The same folder as ContentDir(); the name callers of the data layer use.
    static std::string ReadOnlyDataDir() { return ContentDir(); }

    // "a/" + "/b" -> "a/b"; an empty side gives the other one unchanged.
    static std::string Join(std::string_view a, std::string_view b);
};

}  // namespace engine
