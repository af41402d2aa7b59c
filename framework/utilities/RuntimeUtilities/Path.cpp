/*
 * Resolves the engine's data folder to one canonical string.
 */
#include "framework/utilities/RuntimeUtilities/Path.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace CorvaneUtility::Runtime {

std::string RuntimeUtilities::Path::GetProtectPath() {
    std::string path = engine::Paths::DataDir();
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    // weakly_canonical accepts a path whose tail does not exist yet; on an error the engine's own
    // string is kept.
    if (!ec) path = canonical.string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    engine::Log::Debug("path : " + path);
    return path;
}

}  // namespace CorvaneUtility::Runtime
