#pragma once
// The content system's state behind the static Content facade: catalogs, decoders,
// loaded assets with their reference counts, the rewrite, the update server and the
// object instances made from templates. Main thread only.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/Catalog.h"
#include "engine/content/MergeMode.h"
#include "engine/content/ResourceLocation.h"

namespace engine {

class AsyncOperationState;
class GameObject;

class ContentState {
public:
    using Decoder = std::function<std::shared_ptr<void>(const std::vector<uint8_t>& bytes,
                                                        const std::string& name, const std::string& path)>;
    using Transform = std::function<std::string(const ResourceLocation&)>;

    struct DecoderEntry {
        std::type_index produces = typeid(void);
        Decoder decode;
    };
    struct LoadedAsset {
        std::shared_ptr<void> object;
        std::string address;
        int refs = 0;
    };
    using AssetKey = std::pair<std::string, std::type_index>;  // read path, decoded type

    static ContentState& Get();

    // Runs `step` from the main-thread queue, so on a later frame; when Reset came between, fails `op`
    // instead. Safe from any thread given the generation read on the main thread.
    static void Post(uint64_t generation, std::shared_ptr<AsyncOperationState> op,
                     std::function<void()> step);
    void Later(std::shared_ptr<AsyncOperationState> op, std::function<void()> step) const {
        Post(generation, std::move(op), std::move(step));
    }

    // Forgets catalogs, loaded assets, instances, the rewrite and the server; keeps the decoders and the
    // read observer.
    void Reset();

    std::string CacheFolder() const;
    // Where a verified download of the entry lives: <cache>/<hash>/<file>.
    std::string CachedPath(const CatalogEntry& entry) const;
    bool IsCached(const CatalogEntry& entry) const;
    // The shipped content already holds this version of the file.
    bool IsShipped(const CatalogEntry& entry) const;
    // Needs fetching from the update server before it can be used.
    bool NeedsDownload(const CatalogEntry& entry) const { return !IsShipped(entry) && !IsCached(entry); }

    ResourceLocation LocationOf(const CatalogEntry& entry) const;
    // The file to read for a location, through the installed rewrite; false and `error` when the rewrite
    // throws.
    bool ReadPath(const ResourceLocation& location, std::string& path, std::string& error) const;
    // Entries of the active catalog for the keys; `produces` (when set) keeps only those whose decoder makes
    // it.
    std::vector<const CatalogEntry*> Resolve(const std::vector<std::string>& keys, MergeMode merge,
                                             const std::type_index* produces) const;
    bool Produces(const std::string& type, std::type_index produces) const;

    std::shared_ptr<void> Retain(const AssetKey& key);
    void AddLoaded(const AssetKey& key, std::shared_ptr<void> object, std::string address);
    void ReleaseLoaded(const AssetKey& key);

    bool initialized = false;
    std::optional<Catalog> shipped;
    std::optional<Catalog> active;
    std::string remoteCatalogHash;  // from the last successful check
    Transform transform;
    std::string server;
    std::map<std::string, DecoderEntry> decoders;
    std::function<void(const std::string& path)> readObserver;
    std::map<AssetKey, LoadedAsset> loaded;
    std::map<GameObject*, std::function<void()>> instances;  // instance -> its release
    // Bumped by Reset so that work queued before it drops out.
    uint64_t generation = 1;
    // Raised by Reset so that running downloads stop.
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);

private:
    ContentState() = default;
};

}  // namespace engine
