/*
 * Maps a resource name to its JSON file under the content directory's builtin folder and reads it
 * as text.
 */
#include "framework/core/build/BuiltInResources.h"

#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace Corvane::Framework::Runtime {

std::string BuiltInResources::PathOf(const std::string& name) {
    return engine::Paths::Join(engine::Paths::Join(engine::Paths::ContentDir(), "builtin"), name + ".json");
}

std::optional<std::string> BuiltInResources::LoadText(const std::string& name) {
    std::string path = PathOf(name);
    // A missing file and a failed read look the same to the caller; an existing empty file can
    // still yield an empty string.
    if (!engine::File::Exists(path)) return std::nullopt;
    std::string text;
    if (!engine::File::ReadText(path, text)) return std::nullopt;
    return text;
}

}  // namespace Corvane::Framework::Runtime
