// Content tool: rebuilds content/catalog.json from the per-feature lists in
// content/catalog.d/ with fresh hashes, or verifies it.
//   halvoran-content --build-catalog [CONTENT_DIR]
//   halvoran-content --verify-catalog [CONTENT_DIR]
#include <cstdio>
#include <string>
#include <vector>

#include "engine/content/CatalogTool.h"
#include "engine/io/Paths.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: halvoran-content --build-catalog|--verify-catalog [CONTENT_DIR]\n");
        return 2;
    }
    std::string mode = argv[1];
    std::string dir = argc > 2 ? argv[2] : engine::Paths::ContentDir();
    std::vector<std::string> errors;
    bool ok = false;
    if (mode == "--build-catalog")
        ok = engine::CatalogTool::BuildCatalog(dir, errors);
    else if (mode == "--verify-catalog")
        ok = engine::CatalogTool::VerifyCatalog(dir, errors);
    else {
        std::fprintf(stderr, "halvoran-content: unknown mode %s\n", mode.c_str());
        return 2;
    }
    std::printf("%s: %s (%zu errors)\n", mode.c_str(), ok ? "ok" : "failed", errors.size());
    return ok ? 0 : 1;
}
