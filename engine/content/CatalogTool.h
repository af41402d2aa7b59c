#pragma once
// Content-tool steps over a content folder's catalog: refresh the hashes and sizes
// from the files, and check that every listed file is present and unchanged.
// Every problem is logged and returned; nothing stops at the first one.
#include <optional>
#include <string>
#include <vector>

#include "engine/content/CatalogEntry.h"

namespace engine {

class CatalogTool {
public:
    static constexpr const char* kCatalogFile = "catalog.json";
    // Per-feature catalog lists (same format; hashes may be left as 32 zeros) merged by BuildCatalog.
    static constexpr const char* kFragmentFolder = "catalog.d";
    static std::optional<std::vector<CatalogEntry>> LoadFragments(const std::string& contentDir,
                                                                  std::vector<std::string>& errors);

    // Rewrites the hash and size of every entry of contentDir/catalog.json from its file.
    // The catalog is written only when every entry's file could be read.
    static bool BuildCatalog(const std::string& contentDir, std::vector<std::string>& errors);
    // True when every entry's file exists and matches its hash (and its size, where given).
    static bool VerifyCatalog(const std::string& contentDir, std::vector<std::string>& errors);
};

}  // namespace engine
