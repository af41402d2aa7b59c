/*
 * Loads catalog assets by key or location, shares and counts the decoded objects, builds templates
 * into scene objects and passes update requests on to the updater. The shared data is reached
 * through State(), which puts the engine decoders in place on first use. Loads are queued, and
 * when one runs it resolves its keys in the active catalog, reuses or decodes each asset, and then
 * completes its operation. The catalogs must have been read by then, or the load fails. Callbacks
 * that may outlive a reset carry the generation they started in and leave the newer state alone
 * when it differs.
 */
#include "engine/content/Content.h"

#include <exception>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentState.h"
#include "engine/content/ContentUpdater.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/templates/ObjectTemplate.h"

namespace engine {
namespace {

constexpr const char* kCatalogFile = "catalog.json";
// Lies beside the downloaded catalog and holds the hash of the shipped catalog that the download
// belongs to.
constexpr const char* kCatalogBaseFile = "catalog.base";

// Each entry pairs a decoder with the C++ type it produces. The pointer is erased to void, so this
// recorded type is what StartLoad checks before anything is cast back. A null result makes the
// load fail.
void RegisterEngineDecoders(ContentState& s) {
    auto text = [](const std::vector<uint8_t>& bytes, const std::string& name, const std::string&) {
        return std::static_pointer_cast<void>(std::make_shared<TextAsset>(name, bytes));
    };
    // Three catalog types share one decoder, so a load as TextAsset accepts all of them, while the
    // type name still tells them apart in GetResourceLocations.
    for (const char* type : {"Text", "Json", "Bytes"}) s.decoders[type] = {typeid(TextAsset), text};
    // Pictures keep their bytes and decode when first drawn (or their pixels are read).
    s.decoders["Texture"] = {typeid(Texture2D), [](const std::vector<uint8_t>& bytes, const std::string& name,
                                                   const std::string& path) {
                                 auto texture = Texture2D::FromPngBytesOnUse(bytes, path);
                                 if (texture) texture->SetName(name);
                                 return std::static_pointer_cast<void>(texture);
                             }};
    s.decoders["Sprite"] = {typeid(Sprite), [](const std::vector<uint8_t>& bytes, const std::string& name,
                                               const std::string& path) {
                                auto texture = Texture2D::FromPngBytesOnUse(bytes, path);
                                // Without a texture there is nothing to name or wrap; the null
                                // travels on and StartLoad reports the asset as undecodable.
                                if (!texture) return std::shared_ptr<void>();
                                texture->SetName(name);
                                auto sprite = Sprite::FromTexture(texture);
                                if (sprite) sprite->SetName(name);
                                return std::static_pointer_cast<void>(sprite);
                            }};
    s.decoders["Template"] = {typeid(ObjectTemplate), [](const std::vector<uint8_t>& bytes,
                                                         const std::string&, const std::string& path) {
                                  std::string text(bytes.begin(), bytes.end());
                                  return std::static_pointer_cast<void>(ObjectTemplate::Parse(text, path));
                              }};
    s.decoders["Audio"] = {typeid(AudioClip), [](const std::vector<uint8_t>& bytes, const std::string& name,
                                                 const std::string&) {
                               return std::static_pointer_cast<void>(AudioClip::FromWavBytes(bytes, name));
                           }};
}

// The state, with the engine's decoders in place before anyone registers their own.
ContentState& State() {
    static std::once_flag once;
    ContentState& s = ContentState::Get();
    // Running this a single time matters beyond cost: a repeat would overwrite decoders registered
    // since under the same names.
    std::call_once(once, [&] { RegisterEngineDecoders(s); });
    return s;
}

std::string Quoted(const std::vector<std::string>& keys) {
    std::string out;
    for (auto& k : keys) out += (out.empty() ? "\"" : ", \"") + k + "\"";
    return out;
}

// Borrows the catalog entry's own naming rule so both agree: "ui/menu.json" gives "menu", and a
// name whose only dot is its first character stays whole.
std::string NameOf(const std::string& file) {
    CatalogEntry e;
    e.file = file;
    return e.Name();
}

void NoteRead(const std::string& path) {
    if (auto& observe = State().readObserver) observe(path);
}

// Returns nothing, so a void callback can log, fail the operation and leave in one return
// statement.
void FailLogged(AsyncOperationState& op, const std::string& text) {
    Log::Error(text);
    op.Fail(text);
}

void ReadCatalogs() {
    auto& s = State();
    // Cleared first, so that when a repeated read finds no usable shipped catalog, later loads are
    // refused.
    s.initialized = false;
    std::vector<std::string> errors;
    std::string shippedPath = Paths::Join(Paths::ContentDir(), kCatalogFile);
    NoteRead(shippedPath);
    auto shipped = Catalog::Load(shippedPath, errors);
    if (!shipped) {
        for (auto& e : errors) Log::Error(e);
        Log::Error("Content: no usable catalog; nothing can be loaded");
        return;
    }
    s.shipped = shipped;
    // Lookups use the active catalog. It starts as the shipped one and is replaced below only by a
    // download that matches the base hash and loads.
    s.active = std::move(shipped);
    std::string cached = Paths::Join(s.CacheFolder(), kCatalogFile);
    std::string base = Paths::Join(s.CacheFolder(), kCatalogBaseFile);
    if (File::Exists(cached)) {
        // Trailing line breaks are cut from the stored hash before the comparison, since a text
        // file ending in a newline would otherwise never match.
        std::string baseHash;
        if (File::Exists(base)) File::ReadText(base, baseHash);
        while (!baseHash.empty() && (baseHash.back() == '\n' || baseHash.back() == '\r')) baseHash.pop_back();
        if (baseHash != s.shipped->hash()) {
            // A newer build ships its own content: the update made for the old one no longer applies.
            Log::Debug(
                "Content: the shipped catalog changed since the last update; the downloaded catalog is "
                "dropped");
            // Both files go together, because the base hash has no meaning without the catalog it
            // describes. The shipped catalog is already active, so nothing else changes.
            File::Remove(cached);
            File::Remove(base);
        } else {
            std::vector<std::string> cachedErrors;
            NoteRead(cached);
            if (auto updated = Catalog::Load(cached, cachedErrors))
                s.active = std::move(updated);
            else
                Log::Warning("Content: the downloaded catalog cannot be used (" + cachedErrors.front() +
                             "); the shipped one stays");
        }
    }
    s.initialized = true;
    Log::Debug("Content: catalog \"" + s.active->name() + "\" with " +
               std::to_string(s.active->entries().size()) + " assets");
}

}  // namespace

// The task says only that the attempt is over. It completes as well when the catalog was unusable
// or when a reset came in between and the read was skipped, so nobody waits forever; IsInitialized
// tells whether loading can work.
Task<void> Content::Initialize() {
    auto& s = State();
    TaskCompletionSource<void> done;
    MainThread::Post([done, generation = s.generation]() mutable {
        if (State().generation == generation) ReadCatalogs();
        done.TrySetResult();
    });
    return done.Task();
}

bool Content::IsInitialized() {
    return State().initialized;
}

void Content::Reset() {
    State().Reset();
}

// A replacement affects later decoding only: an object that is still loaded is handed out again
// without asking the decoder.
void Content::RegisterDecoderErased(
    const std::string& type, std::type_index produces,
    std::function<Erased(const std::vector<uint8_t>&, const std::string&, const std::string&)> decode) {
    State().decoders[type] = {produces, std::move(decode)};
}

void Content::SetInternalIdTransform(InternalIdTransform transform) {
    State().transform = std::move(transform);
}

std::string Content::BuiltInContentFolder() {
    return Paths::Join(Paths::ContentDir(), "builtin");
}

// Gives at most one locator, for the active catalog, and an empty list before initialization.
std::vector<ResourceLocator> Content::ResourceLocators() {
    auto& s = State();
    if (!s.initialized) return {};
    return {ResourceLocator{s.active->name(), s.active->Keys()}};
}

std::vector<ResourceLocation> Content::GetResourceLocations(std::string_view key, std::string_view type) {
    auto& s = State();
    std::vector<ResourceLocation> locations;
    // The null type turns off filtering by C++ type; the filter here is the catalog's type name.
    // Asking for "Json" therefore skips a "Text" entry although both load as TextAsset.
    for (const CatalogEntry* e : s.Resolve({std::string(key)}, MergeMode::Union, nullptr))
        if (type.empty() || e->type == type) locations.push_back(s.LocationOf(*e));
    return locations;
}

AsyncOperationHandle<std::vector<ResourceLocation>> Content::LocateErased(std::vector<std::string> keys,
                                                                          MergeMode merge,
                                                                          std::type_index type) {
    auto op = std::make_shared<AsyncOperation<std::vector<ResourceLocation>>>();
    // The keys are resolved when the queued step runs, against the catalog active at that moment.
    // Finding nothing still succeeds, with an empty list.
    State().Later(op, [op, keys = std::move(keys), merge, type] {
        auto& s = State();
        if (!s.initialized) return FailLogged(*op, "Content: not initialized; cannot locate " + Quoted(keys));
        for (const CatalogEntry* e : s.Resolve(keys, merge, &type)) op->value.push_back(s.LocationOf(*e));
        op->Succeed();
    });
    return AsyncOperationHandle<std::vector<ResourceLocation>>(op);
}

std::string Content::DisplayName(const std::type_info& type) {
    return ShortTypeName(type);
}

// All or nothing: either every location yields an object and the callbacks run, or the references
// taken so far are given back and the operation fails. The queued step holds the operation by
// shared pointer, which the raw pointers inside the deliver callbacks of Load and LoadMany depend
// on.
void Content::StartLoad(std::shared_ptr<AsyncOperationState> op, Request request, std::type_index type,
                        std::string typeName, std::function<void(const Erased&)> each,
                        std::function<void(std::vector<Erased>&)> deliver) {
    auto& s = State();
    s.Later(op, [op, request = std::move(request), type, typeName = std::move(typeName),
                 each = std::move(each), deliver = std::move(deliver)] {
        auto& s = State();
        std::string what = request.byLocation ? "locations" : Quoted(request.keys);
        if (!s.initialized) return FailLogged(*op, "Content: not initialized; cannot load " + what);
        std::vector<ResourceLocation> locations = request.locations;
        // A request by location skips the catalog lookup and uses the locations as given.
        if (!request.byLocation) {
            auto entries = s.Resolve(request.keys, request.merge, &type);
            // A label can match many assets; a single load keeps just the first and never reads
            // the others.
            if (request.single && entries.size() > 1) entries.resize(1);
            for (const CatalogEntry* e : entries) locations.push_back(s.LocationOf(*e));
        }
        if (locations.empty()) {
            if (request.single)
                return FailLogged(*op, "Content: no asset of type " + typeName + " with the key " + what);
            return FailLogged(*op, "Content: no assets of type " + typeName + " with the keys " + what +
                                       (request.merge == MergeMode::Intersection ? " (all of them)" : ""));
        }
        std::vector<Erased> objects;
        std::vector<ContentState::AssetKey> held;
        std::vector<std::string> errors;
        // A failed location does not end the loop, so the final error lists every asset that could
        // not be loaded.
        for (auto& location : locations) {
            std::string path, error;
            if (!s.ReadPath(location, path, error)) {
                errors.push_back(error);
                continue;
            }
            // The requested type is part of the key, so one file loaded as Texture2D and as Sprite
            // is held as two assets. Two locations that lead to the same path and type share one
            // object.
            ContentState::AssetKey key{path, type};
            // A hit skips the file read, the decoder and the read observer. If a path occurs twice
            // in one request it is held twice, and released twice later.
            if (auto object = s.Retain(key)) {
                objects.push_back(object);
                held.push_back(key);
                continue;
            }
            auto decoder = s.decoders.find(location.resourceType);
            if (decoder == s.decoders.end()) {
                errors.push_back("Content: no decoder for the type \"" + location.resourceType + "\" of \"" +
                                 location.primaryKey + "\"");
                continue;
            }
            // The cast back from void is unchecked, so an object of another type would be
            // undefined behaviour; the mismatch has to be caught here.
            if (decoder->second.produces != type) {
                errors.push_back("Content: \"" + location.primaryKey + "\" is a " + location.resourceType +
                                 " asset and does not load as " + typeName);
                continue;
            }
            std::vector<uint8_t> bytes;
            if (!File::Exists(path) || !File::ReadAll(path, bytes)) {
                errors.push_back("Content: cannot read \"" + path + "\" for \"" + location.primaryKey + "\"");
                continue;
            }
            NoteRead(path);
            Erased object;
            // An exception leaves the object null and so takes the same failure path as a decoder
            // that returns null.
            try {
                object = decoder->second.decode(bytes, NameOf(location.file), path);
            } catch (const std::exception& e) {
                Log::Error(std::string("Content: decoder failed: ") + e.what());
            }
            if (!object) {
                errors.push_back("Content: cannot decode \"" + location.primaryKey + "\" (" +
                                 location.resourceType + ") from \"" + path + "\"");
                continue;
            }
            s.AddLoaded(key, object, location.primaryKey);
            objects.push_back(object);
            held.push_back(key);
        }
        if (!errors.empty()) {
            // If one of three assets fails, the two that loaded are released here, since a failed
            // operation gets no release step.
            for (auto& key : held) s.ReleaseLoaded(key);
            std::string all;
            for (auto& e : errors) {
                Log::Error(e);
                all += (all.empty() ? "" : "\n") + e;
            }
            op->Fail(all);
            return;
        }
        // After a reset the same path and type may have been loaded anew; the generation check
        // keeps an old handle from giving up a reference that belongs to that newer load.
        op->AddReleaseStep([held, generation = s.generation] {
            auto& s = State();
            if (s.generation != generation) return;
            for (auto& key : held) s.ReleaseLoaded(key);
        });
        if (each)
            for (auto& object : objects) each(object);
        // The value must be in place before Succeed, because whoever waits on the operation reads
        // it from then on.
        deliver(objects);
        op->Succeed();
    });
}

// Loads the template, builds it once the load completes, and keeps the template referenced for as
// long as the instance exists. Every early exit in the callback releases the template first.
AsyncOperationHandle<GameObject*> Content::InstantiateAsync(std::string key, GameObject* parent) {
    auto op = std::make_shared<AsyncOperation<GameObject*>>();
    auto load = LoadAssetAsync<ObjectTemplate>(key);
    // The parent can be destroyed while the load is pending. The reference then yields null, and
    // hadParent tells that case from a call without a parent, which would otherwise build the
    // object in the active scene.
    Ref<GameObject> parentRef(parent);
    bool hadParent = parent != nullptr;
    load.OnCompleted([op, key, parentRef, hadParent, generation = State().generation](
                         const AsyncOperationHandle<std::shared_ptr<ObjectTemplate>>& done) {
        auto release = [handle = AsyncOperationHandle<std::shared_ptr<ObjectTemplate>>(done)]() mutable {
            if (handle.IsValid()) handle.Release();
        };
        if (State().generation != generation) {
            release();
            return op->Fail("Content: the content system was reset");
        }
        if (done.Status() != AsyncOperationStatus::Succeeded) {
            // The error text is copied out before the handle that provides it is released.
            std::string error = done.OperationException();
            release();
            return op->Fail(error);
        }
        GameObject* parent = parentRef.Get();
        if (hadParent && !parent) {
            release();
            return FailLogged(
                *op, "Content: the parent for \"" + key + "\" was destroyed before it could be built");
        }
        GameObject* instance = done.Result()->Instantiate(parent);
        if (!instance) {
            release();
            return op->Fail("Content: \"" + key + "\" could not be built");
        }
        auto& s = State();
        // This table ties an instance to its template reference, and it is also how
        // ReleaseInstance recognises objects made here.
        s.instances[instance] = release;
        // The template is let go from the destroy listener, so it makes no difference whether the
        // instance ends through ReleaseInstance or is destroyed in another way.
        instance->AddDestroyListener([instance, generation] {
            auto& s = State();
            if (s.generation != generation) return;
            auto it = s.instances.find(instance);
            if (it == s.instances.end()) return;
            // The step is moved out and its entry erased before it runs, so the table no longer
            // lists the instance while the template is being released.
            auto step = std::move(it->second);
            s.instances.erase(it);
            step();
        });
        op->value = instance;
        Ref<GameObject> instanceRef(instance);
        // Releasing the operation's handle destroys the instance too. The reference yields null if
        // the object is already gone, and then there is nothing to do.
        op->AddReleaseStep([instanceRef] {
            if (GameObject* go = instanceRef.Get()) ReleaseInstance(go);
        });
        op->Succeed();
    });
    return AsyncOperationHandle<GameObject*>(op);
}

// Only starts the destruction; the listener added in InstantiateAsync removes the table entry and
// releases the template.
bool Content::ReleaseInstance(GameObject* instance) {
    auto& s = State();
    if (!instance || !s.instances.count(instance)) return false;
    GameObject::Destroy(instance);
    return true;
}

// Works without the catalog and without reference counting: each call reads the file again and
// returns a new object. A missing file gives null silently, while a malformed name is logged.
std::shared_ptr<TextAsset> Content::LoadBuiltIn(std::string_view name) {
    std::string n(name);
    bool safe = !n.empty() && n.front() != '/' && n.find('\\') == std::string::npos;
    // Checks the name part by part. The bound includes n.size() so that a trailing slash counts:
    // for "ui/" the second round starts at 3, finds an empty part and refuses the name. "ui/menu"
    // passes with its two parts, and "../menu" fails at the first.
    for (std::size_t start = 0; safe && start <= n.size();) {
        std::size_t end = n.find('/', start);
        if (end == std::string::npos) end = n.size();
        std::string_view part(n.data() + start, end - start);
        safe = !part.empty() && part != "." && part != "..";
        start = end + 1;
    }
    if (!safe) {
        Log::Error("Content: \"" + n + "\" is not a built-in resource name");
        return nullptr;
    }
    std::string path = Paths::Join(BuiltInContentFolder(), n + ".json");
    std::vector<uint8_t> bytes;
    if (!File::Exists(path) || !File::ReadAll(path, bytes)) return nullptr;
    NoteRead(path);
    return std::make_shared<TextAsset>(NameOf(n), std::move(bytes));
}

// Trailing slashes and spaces are cut in any mix, so "host/ /" is stored as "host".
void Content::SetUpdateServer(std::string url) {
    while (!url.empty() && (url.back() == '/' || url.back() == ' ')) url.pop_back();
    State().server = std::move(url);
}

std::string Content::UpdateServer() {
    return State().server;
}

AsyncOperationHandle<std::vector<std::string>> Content::CheckForCatalogUpdates() {
    // The bare State() call, here and in the three functions below, makes sure the engine decoders
    // are registered before the updater runs.
    State();
    return ContentUpdater::CheckForCatalogUpdates();
}

AsyncOperationHandle<std::vector<std::string>> Content::UpdateCatalogs(std::vector<std::string> catalogs) {
    State();
    return ContentUpdater::UpdateCatalogs(std::move(catalogs));
}

AsyncOperationHandle<int64_t> Content::GetDownloadSize(std::vector<std::string> keys) {
    State();
    return ContentUpdater::GetDownloadSize(std::move(keys));
}

AsyncOperationHandle<void> Content::DownloadDependencies(std::vector<std::string> keys, MergeMode merge) {
    State();
    return ContentUpdater::DownloadDependencies(std::move(keys), merge);
}

void Content::SetReadObserver(ReadObserver observer) {
    State().readObserver = std::move(observer);
}

std::string Content::CacheFolder() {
    return State().CacheFolder();
}

// One address can be loaded under several keys, one for each requested type, so their counts are
// added: two references as Texture2D and one as Sprite give 3.
int Content::ReferenceCount(std::string_view address) {
    int refs = 0;
    for (auto& [key, asset] : State().loaded)
        if (asset.address == address) refs += asset.refs;
    return refs;
}

// Counts path and type pairs, not addresses or references; the example above counts as 2.
std::size_t Content::LoadedAssetCount() {
    return State().loaded.size();
}

}  // namespace engine
