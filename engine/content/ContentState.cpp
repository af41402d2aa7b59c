/*
 * Holds the one shared content state and answers what a key or catalog entry refers to and where
 * its bytes are. Keys go through Resolve to entries of the active catalog, LocationOf picks the
 * shipped or cached root for an entry, and ReadPath turns that location into a path after the
 * optional rewrite. Decoded objects are then counted in by AddLoaded or Retain and out by
 * ReleaseLoaded. Reset bumps the generation, which makes steps posted under the old one fail their
 * operation instead of running.
 */
#include "engine/content/ContentState.h"

#include <algorithm>
#include <exception>

#include "engine/content/AsyncOperationState.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace engine {

ContentState& ContentState::Get() {
    static ContentState state;
    return state;
}

void ContentState::Post(uint64_t generation, std::shared_ptr<AsyncOperationState> op,
                        std::function<void()> step) {
    MainThread::Post([generation, op = std::move(op), step = std::move(step)] {
        // Compared when the step runs, not when it is posted, so a Reset at any point in between
        // is noticed.
        if (Get().generation != generation) {
            op->Fail("Content: the content system was reset");
            return;
        }
        // An exception from the step becomes a failed operation rather than escaping into the
        // main-thread queue.
        try {
            step();
        } catch (const std::exception& e) {
            Log::Error(std::string("Content: ") + e.what());
            op->Fail(e.what());
        }
    });
}

void ContentState::Reset() {
    // Running workers hold their own pointer to the old flag. It must be raised before the member
    // gets a fresh one; reusing a single flag would also cancel downloads started after the reset.
    cancel->store(true);
    cancel = std::make_shared<std::atomic<bool>>(false);
    ++generation;
    initialized = false;
    shipped.reset();
    active.reset();
    remoteCatalogHash.clear();
    transform = nullptr;
    server.clear();
    loaded.clear();
    instances.clear();
}

std::string ContentState::CacheFolder() const {
    return Paths::Join(Paths::DataDir(), "content-cache");
}

std::string ContentState::CachedPath(const CatalogEntry& entry) const {
    return Paths::Join(Paths::Join(CacheFolder(), entry.hash), entry.file);
}

// Tests existence only. The hash is part of the path, so a cached copy of another version is not
// mistaken for this one.
bool ContentState::IsCached(const CatalogEntry& entry) const {
    return File::Exists(CachedPath(entry));
}

bool ContentState::IsShipped(const CatalogEntry& entry) const {
    if (!shipped) return false;
    const CatalogEntry* own = shipped->FindAddress(entry.address);
    return own && own->file == entry.file && own->hash == entry.hash;
}

ResourceLocation ContentState::LocationOf(const CatalogEntry& entry) const {
    // A file the shipped content lacks in this version comes from the cache once downloaded;
    // until then the shipped one stands in.
    std::string root =
        !IsShipped(entry) && IsCached(entry) ? Paths::Join(CacheFolder(), entry.hash) : Paths::ContentDir();
    ResourceLocation location;
    location.primaryKey = entry.address;
    location.resourceType = entry.type;
    location.file = entry.file;
    // A loose file has no dependency, and its internal id is already the full path.
    if (entry.bundle.empty()) {
        location.internalId = Paths::Join(root, entry.file);
        return location;
    }
    ResourceLocation bundle;
    bundle.internalId = Paths::Join(root, entry.bundle);
    bundle.primaryKey = entry.bundle;
    bundle.resourceType = "AssetBundle";
    bundle.isAssetBundle = true;
    bundle.file = entry.bundle;
    // Strips the bundle name and the separator: bundle "ui/menu" and file "ui/menu/icon.png" give
    // "icon.png". The file must therefore start with its bundle's name.
    location.internalId = entry.file.substr(entry.bundle.size() + 1);
    location.dependencies.push_back(std::move(bundle));
    return location;
}

bool ContentState::ReadPath(const ResourceLocation& location, std::string& path, std::string& error) const {
    auto apply = [this](const ResourceLocation& l) { return transform ? transform(l) : l.internalId; };
    try {
        std::string own = apply(location);
        // The first bundle dependency supplies the folder; bundle and asset ids are rewritten
        // separately and then joined.
        for (auto& dependency : location.dependencies) {
            if (dependency.isAssetBundle) {
                path = Paths::Join(apply(dependency), own);
                return true;
            }
        }
        path = own;
        return true;
    } catch (const std::exception& e) {
        error = "Content: the location rewrite failed for \"" + location.primaryKey + "\": " + e.what();
        return false;
    }
}

// The returned pointers point into the active catalog, so they must not be kept across a Reset or
// a catalog update. Keys locating {1,3} and {3,5} give {1,3,5} as a union and {3} as an
// intersection.
std::vector<const CatalogEntry*> ContentState::Resolve(const std::vector<std::string>& keys, MergeMode merge,
                                                       const std::type_index* produces) const {
    std::vector<const CatalogEntry*> result;
    if (!active || keys.empty()) return result;
    std::vector<int> indices;
    bool first = true;
    for (auto& key : keys) {
        std::vector<int> found = active->Locate(key);
        // The first key fills the list in both modes, since intersecting with the initial empty
        // list would leave nothing.
        if (merge == MergeMode::Union || first) {
            indices.insert(indices.end(), found.begin(), found.end());
            std::sort(indices.begin(), indices.end());
            indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        } else {
            std::vector<int> both;
            // Needs both lists in ascending order, so Locate has to return sorted indices.
            std::set_intersection(indices.begin(), indices.end(), found.begin(), found.end(),
                                  std::back_inserter(both));
            indices = std::move(both);
        }
        first = false;
    }
    for (int i : indices) {
        const CatalogEntry& entry = active->entries()[i];
        if (!produces || Produces(entry.type, *produces)) result.push_back(&entry);
    }
    return result;
}

bool ContentState::Produces(const std::string& type, std::type_index produces) const {
    auto it = decoders.find(type);
    return it != decoders.end() && it->second.produces == produces;
}

std::shared_ptr<void> ContentState::Retain(const AssetKey& key) {
    auto it = loaded.find(key);
    if (it == loaded.end()) return nullptr;
    ++it->second.refs;
    return it->second.object;
}

// Overwrites an existing entry and restarts its count at 1, so try Retain first for a key that may
// already be loaded.
void ContentState::AddLoaded(const AssetKey& key, std::shared_ptr<void> object, std::string address) {
    loaded[key] = LoadedAsset{std::move(object), std::move(address), 1};
}

void ContentState::ReleaseLoaded(const AssetKey& key) {
    auto it = loaded.find(key);
    if (it == loaded.end()) return;
    // Dropping the entry gives up only this map's share; the object lives on while others hold it.
    if (--it->second.refs <= 0) loaded.erase(it);
}

}  // namespace engine
