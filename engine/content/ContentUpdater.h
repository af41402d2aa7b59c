#pragma once
// Content updates from the content server: the catalog check and switch, the
// size of what is missing, and the download into the cache folder, where a file
// lands only after its MD5 matched the catalog. Network work runs on the HTTP
// workers; results come back through the main-thread queue.
//
// The server holds "catalog.hash" (MD5 of its catalog), "catalog.json" and every
// file at its catalog path.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/content/MergeMode.h"

namespace engine {

class ContentUpdater {
public:
    static AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates();
    static AsyncOperationHandle<std::vector<std::string>> UpdateCatalogs(std::vector<std::string> catalogs);
    static AsyncOperationHandle<int64_t> GetDownloadSize(std::vector<std::string> keys);
    static AsyncOperationHandle<void> DownloadDependencies(std::vector<std::string> keys, MergeMode merge);

    // The server's address of a content file (each path segment escaped).
    static std::string RemoteUrl(const std::string& server, const std::string& file);
};

}  // namespace engine
