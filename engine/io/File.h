#pragma once
// Whole-file reads and crash-safe writes. A write goes to a temporary file in
// the same folder, is flushed to disk and then renamed over the target, so a
// reader sees either the old file or the new one, never a torn mix. Every
// failure is logged with the path and the system's reason.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class File {
public:
    // On failure `out` is left as it was.
    static bool ReadAll(const std::string& path, std::vector<uint8_t>& out);
    static bool ReadText(const std::string& path, std::string& out);

    // On failure the old file is untouched and the temporary is gone.
    static bool WriteAtomic(const std::string& path, std::span<const uint8_t> bytes);
    static bool WriteTextAtomic(const std::string& path, std::string_view text);

    static bool Exists(const std::string& path);
    // True when nothing is left at `path` (removed, or was never there).
    static bool Remove(const std::string& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool EnsureDirectory(const std::string& path);
    // Names (not paths) of the regular files in `dir`, sorted; empty when the folder is missing.
    static std::vector<std::string> ListFiles(const std::string& dir);

    // Tests: makes every atomic write fail after its data is on disk but before the rename.
    static void SetFailBeforeRenameForTests(bool on);
};

}  // namespace engine
