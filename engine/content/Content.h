#pragma once
// The content system: assets listed in the catalog (content/catalog.json) are
// loaded by address, GUID or label through operation handles that complete on a
// later frame, decoded by the decoder registered for their type, and reference
// counted until released. Content updates come from an optional content server:
// a changed catalog is fetched, missing files are downloaded into the cache
// folder and verified against their catalog hash, and loads prefer them from then on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/content/MergeMode.h"
#include "engine/content/ResourceLocation.h"
#include "engine/content/ResourceLocator.h"
#include "engine/tasks/Task.h"

namespace engine {

class GameObject;
class TextAsset;

class Content {
public:
    template <typename T>
    using Decode = std::function<std::shared_ptr<T>(const std::vector<uint8_t>& bytes,
                                                    const std::string& name, const std::string& path)>;
    using InternalIdTransform = std::function<std::string(const ResourceLocation&)>;

    // Reads the catalog (a verified downloaded one when present); completes on a later frame.
    static Task<void> Initialize();
    static bool IsInitialized();
    // Tests: forgets the catalogs, loaded assets, rewrite and server (decoders stay registered).
    static void Reset();

    // The decoder of a catalog type, given the bytes, the asset's name (its file name without extension) and
    // the path read (for error texts); null from it fails the load. A later registration replaces the earlier
    // one. Engine decoders: "Text", "Json", "Bytes" (TextAsset), "Texture" (Texture2D), "Sprite" (Sprite),
    // "Template" (ObjectTemplate), "Audio" (AudioClip).
    template <typename T>
    static void RegisterDecoder(const std::string& type, Decode<T> decode) {
        RegisterDecoderErased(
            type, typeid(T),
            [decode = std::move(decode)](const std::vector<uint8_t>& bytes, const std::string& name,
                                         const std::string& path) -> std::shared_ptr<void> {
                return decode(bytes, name, path);
            });
    }

    // Every load passes its locations through this rewrite (bundles and assets alike); empty restores the
    // identity.
    static void SetInternalIdTransform(InternalIdTransform transform);
    // The content folder that ships inside the app (built-in resources, bundles copied into the app).
    static std::string BuiltInContentFolder();

    static std::vector<ResourceLocator> ResourceLocators();
    // Locations of a key (address, GUID or label), of one catalog type when `type` is given.
    static std::vector<ResourceLocation> GetResourceLocations(std::string_view key,
                                                              std::string_view type = {});
    // The same for the assets that load as T, answered on a later frame; no location is not a failure.
    template <typename T>
    static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(
        std::vector<std::string> keys, MergeMode merge = MergeMode::Union) {
        return LocateErased(std::move(keys), merge, typeid(T));
    }

    // The first asset of the key (address, GUID or label) that loads as T; a key without one fails, logged.
    template <typename T>
    static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(std::string key) {
        return Load<T>(Request{{std::move(key)}, MergeMode::Union, {}, false, true});
    }
    template <typename T>
    static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(ResourceLocation location) {
        return Load<T>(Request{{}, MergeMode::Union, {std::move(location)}, true, true});
    }
    // Every asset of the keys that loads as T, in catalog order; `each` sees them one by one first.
    // No asset at all, or any asset that cannot load, fails the whole request (logged).
    template <typename T>
    static AsyncOperationHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(
        std::vector<std::string> keys, MergeMode merge,
        std::function<void(const std::shared_ptr<T>&)> each = {}) {
        return LoadMany<T>(Request{std::move(keys), merge, {}, false, false}, std::move(each));
    }
    template <typename T>
    static AsyncOperationHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(
        std::vector<ResourceLocation> locations, std::function<void(const std::shared_ptr<T>&)> each = {}) {
        return LoadMany<T>(Request{{}, MergeMode::Union, std::move(locations), true, false}, std::move(each));
    }

    // Builds the object template at `key` under `parent` (the active scene when null).
    static AsyncOperationHandle<GameObject*> InstantiateAsync(std::string key, GameObject* parent = nullptr);
    // Destroys an instance made by InstantiateAsync and lets go of its template; false for any other object.
    static bool ReleaseInstance(GameObject* instance);

    // A built-in resource, BuiltInContentFolder()/<name>.json, read at once; null when there is none.
    static std::shared_ptr<TextAsset> LoadBuiltIn(std::string_view name);

    // The content server's address; empty (the default) switches update checks off.
    static void SetUpdateServer(std::string url);
    static std::string UpdateServer();
    // Names of the catalogs whose remote version differs; an unreachable server fails quietly (a warning).
    static AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates();
    // Fetches and switches to the remote catalogs; the result names those updated.
    static AsyncOperationHandle<std::vector<std::string>> UpdateCatalogs(std::vector<std::string> catalogs);
    // Bytes still to download for the assets of the keys (their union).
    static AsyncOperationHandle<int64_t> GetDownloadSize(std::vector<std::string> keys);
    // Downloads what the keys' assets still need; poll GetDownloadStatus once per frame.
    static AsyncOperationHandle<void> DownloadDependencies(std::vector<std::string> keys,
                                                           MergeMode merge = MergeMode::Union);
    // Data folder's "content-cache".
    static std::string CacheFolder();

    // Told of every content file read from disk (the catalogs, assets, built-in resources), for measuring
    // what a start reads; empty (the default) stops it. Kept across Reset.
    using ReadObserver = std::function<void(const std::string& path)>;
    static void SetReadObserver(ReadObserver observer);

    // References held on the loaded assets of an address (0 when none is loaded).
    static int ReferenceCount(std::string_view address);
    static std::size_t LoadedAssetCount();

private:
    using Erased = std::shared_ptr<void>;
    struct Request {
        std::vector<std::string> keys;
        MergeMode merge = MergeMode::Union;
        std::vector<ResourceLocation> locations;
        bool byLocation = false;
        bool single = false;
    };

    static void RegisterDecoderErased(
        const std::string& type, std::type_index produces,
        std::function<Erased(const std::vector<uint8_t>&, const std::string&, const std::string&)> decode);
    static AsyncOperationHandle<std::vector<ResourceLocation>> LocateErased(std::vector<std::string> keys,
                                                                            MergeMode merge,
                                                                            std::type_index type);
    // Queues the load; `each` then `deliver` run on success, before the operation succeeds.
    static void StartLoad(std::shared_ptr<AsyncOperationState> op, Request request, std::type_index type,
                          std::string typeName, std::function<void(const Erased&)> each,
                          std::function<void(std::vector<Erased>&)> deliver);
    static std::string DisplayName(const std::type_info& type);

    template <typename T>
    static AsyncOperationHandle<std::shared_ptr<T>> Load(Request request) {
        auto op = std::make_shared<AsyncOperation<std::shared_ptr<T>>>();
        StartLoad(op, std::move(request), typeid(T), DisplayName(typeid(T)), {},
                  [raw = op.get()](std::vector<Erased>& objects) {
                      raw->value = std::static_pointer_cast<T>(objects.front());
                  });
        return AsyncOperationHandle<std::shared_ptr<T>>(op);
    }
    template <typename T>
    static AsyncOperationHandle<std::vector<std::shared_ptr<T>>> LoadMany(
        Request request, std::function<void(const std::shared_ptr<T>&)> each) {
        auto op = std::make_shared<AsyncOperation<std::vector<std::shared_ptr<T>>>>();
        std::function<void(const Erased&)> eachErased;
        if (each)
            eachErased = [each = std::move(each)](const Erased& o) { each(std::static_pointer_cast<T>(o)); };
        StartLoad(op, std::move(request), typeid(T), DisplayName(typeid(T)), std::move(eachErased),
                  [raw = op.get()](std::vector<Erased>& objects) {
                      for (auto& o : objects) raw->value.push_back(std::static_pointer_cast<T>(o));
                  });
        return AsyncOperationHandle<std::vector<std::shared_ptr<T>>>(op);
    }
};

}  // namespace engine
