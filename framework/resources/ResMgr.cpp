/*
 * Fills the per-kind caches from the content system and answers lookups from them. The bulk
 * loaders request assets by label and store each under a name, while sprites come one at a time
 * through SpriteHelp, which serves a cached one or starts a load. Events go in stages: LoadEvent
 * reads the database, LoadEventByKeys registers its entries by GUID, and TriggerEventByGuid
 * fetches one graph and hands it to the installed runtime. Callbacks of loads may run after the
 * manager is gone, so they hold a Ref to it and test that before touching a cache.
 */
#include "framework/resources/ResMgr.h"

#include <exception>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tasks/Detached.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world2d/SpriteRenderer.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"
#include "framework/resources/EventDataBase.h"
#include "framework/resources/IEventRuntime.h"
#include "framework/resources/MaterialAsset.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::Language;

// Kept outside the manager, in a static built on first use, so the filter can be set before a
// manager exists.
ResMgr::TableFilter& ConfigTableFilter() {
    static ResMgr::TableFilter filter;
    return filter;
}

// Before the localization component exists this gives Unspecified, which LoadConfig treats like
// any language but ChineseTraditional and LocalizedSpritePath like any but ChineseSimplified.
Language CurrentLanguage() {
    return CoreMain::Loc ? CoreMain::Loc->GetLanguage() : Language::Unspecified;
}

// A template's asset name is its file's name without folder and extension.
std::string StemOf(const std::string& file) {
    // Only the last extension goes: "ui/Main.panel.json" gives "Main.panel". A name whose only dot
    // comes first, such as ".base", stays whole.
    auto slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    auto dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

// Returns a reference to the pointer, so that SetEventRuntime can assign through it.
IEventRuntime*& InstalledEventRuntime() {
    static IEventRuntime* runtime = nullptr;
    return runtime;
}

// A version-4 GUID in its 36-character lowercase text form.
std::string NewGuidText() {
    static std::mt19937_64 rng{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    uint64_t hi = rng(), lo = rng();
    // Bits 12 to 15 of `hi` print as the 13th hex digit, the version, which is forced to 4.
    hi = (hi & ~0xF000ull) | 0x4000ull;
    // The top two bits of `lo` become binary 10, the variant, so the 17th digit is 8, 9, a or b.
    lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);
    std::string text;
    for (int i = 15; i >= 0; --i) text += digits[(hi >> (i * 4)) & 0xF];
    for (int i = 15; i >= 0; --i) text += digits[(lo >> (i * 4)) & 0xF];
    // The positions count the dashes already put in, so they must go in ascending order; the 32
    // digits become groups of 8, 4, 4, 4 and 12.
    for (std::size_t at : {8u, 13u, 18u, 23u}) text.insert(at, "-");
    return text;
}

// Fire and forget: a failure after TriggerEventByGuid has returned goes to the log.
engine::Detached RunTrigger(engine::Ref<ResMgr> self, std::string tmpGuid, bool triggerDirect) {
    // The parameters are taken by value, because the coroutine can still be running when its
    // caller has returned.
    ResMgr* mgr = self.Get();
    if (!mgr) co_return;
    std::shared_ptr<NodeEditor::EventNodeViewAsset> asset;
    auto hit = mgr->EventAssetsCache().find(tmpGuid);
    if (hit != mgr->EventAssetsCache().end()) {
        asset = hit->second;
    } else {
        ResMgr::EventAssetHandle handle = co_await mgr->LoadRoamEventByGuid(tmpGuid);
        // The manager and the runtime may both have gone during the wait, so each is fetched
        // again; the old pointer must not be used after the await.
        mgr = self.Get();
        IEventRuntime* runtime = ResMgr::EventRuntime();
        if (!mgr || !runtime) co_return;
        if (handle.IsValid() && handle.Result()) {
            asset = handle.Result();
            // Two triggers can be loading the same graph at once: emplace keeps the one stored
            // first, and each run goes on with the graph its own load returned.
            mgr->EventAssetsCache().emplace(runtime->AssetGuid(*asset), asset);
        }
    }
    if (!asset) co_return;
    // A cache hit gets here without the runtime having been looked at, hence the test.
    if (IEventRuntime* runtime = ResMgr::EventRuntime()) runtime->TriggerEvent(asset, triggerDirect);
}

}  // namespace

void ResMgr::SetEventRuntime(IEventRuntime* runtime) {
    // Null takes the runtime out again: triggers then end without running anything.
    InstalledEventRuntime() = runtime;
}

IEventRuntime* ResMgr::EventRuntime() {
    return InstalledEventRuntime();
}

engine::Task<> ResMgr::LoadEvent() {
    // Unset, the UI language decides, so that a first start does not mix languages.
    std::string language;
    if (engine::PlayerPrefs::HasKey("SystemLanguage"))
        language = engine::PlayerPrefs::GetString("SystemLanguage");
    else if (CurrentLanguage() != Language::Unspecified)
        language = std::string(Corvane::Framework::Runtime::Localization::LanguageName(CurrentLanguage()));
    else
        language = "ChineseTraditional";
    engine::Ref<ResMgr> self(this);
    using Load = engine::AsyncOperationHandle<std::vector<std::shared_ptr<engine::TextAsset>>>;
    // Intersection asks for assets that carry both labels, so databases of other languages are
    // left out.
    Load load = engine::Content::LoadAssetsAsync<engine::TextAsset>({"Event", language},
                                                                    engine::MergeMode::Intersection);
    load.OnCompleted([self](const Load& done) {
        if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
            engine::Log::Error("事件加载失败");
            return;
        }
        ResMgr* mgr = self.Get();
        // Only the first match is read. When nothing matches, the database already in place stays.
        if (!mgr || done.Result().empty() || !done.Result().front()) return;
        const engine::TextAsset& text = *done.Result().front();
        try {
            mgr->m_EventDatabase = NodeEditor::EventDataBase::Parse(text.text(), text.name());
        } catch (const std::exception& e) {
            // A database that does not read is no database: the previous one stays.
            engine::Log::Error(e.what());
        }
        // The manager keeps the database it took; the operation is let go.
        Load handle = done;
        // Reached after a failed parse too, since the handler above does not leave the callback.
        handle.Release();
    });
    co_await load;
}

void ResMgr::LoadEventByKeys(const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    for (const std::string& key : keys) {
        NodeEditor::EventLibrary* library = nullptr;
        // Without a database each key counts as missing, so LoadEvent has to finish before keys
        // can register.
        if (m_EventDatabase) {
            auto it = m_EventDatabase->Values.find(key);
            if (it != m_EventDatabase->Values.end()) library = &it->second;
        }
        if (!library) {
            // One missing library must not keep the later ones from registering.
            engine::Log::Warning("检查传入事件库key值和EventNodeBase中的事件库key值: " + key);
            continue;
        }
        for (auto& entry : library->EventNodeViewAssets) {
            if (!entry) continue;
            // A library named twice brings the same entries again: they stay under their own GUID, which
            // pending nodes of their graph refer to.
            auto known = m_EventDatas.find(entry->Guid);
            // The pointer decides, not the text: the same entry is skipped, while a different
            // entry with the same GUID goes on and draws new GUIDs until one is free.
            if (known != m_EventDatas.end() && known->second == entry) continue;
            while (m_EventDatas.count(entry->Guid)) entry->Guid = NewGuidText();
            // A fresh GUID was written into the shared entry itself, so the registry key and the
            // entry's own text agree, and the database shows the new one too.
            m_EventDatas.emplace(entry->Guid, entry);
        }
    }
}

engine::Task<ResMgr::EventAssetHandle> ResMgr::LoadRoamEventByGuid(std::string tmpGuid) {
    if (m_EventAssetsCache.count(tmpGuid)) co_return EventAssetHandle();
    auto entry = m_EventDatas.find(tmpGuid);
    IEventRuntime* runtime = EventRuntime();
    // An unregistered GUID, an empty entry and a missing runtime all give the same invalid handle,
    // so a caller cannot tell them apart.
    if (entry == m_EventDatas.end() || !entry->second || !runtime) co_return EventAssetHandle();
    EventAssetHandle handle = runtime->LoadAsset(entry->second->Asset);
    // Waiting here means the caller gets a finished handle, but not necessarily a successful one:
    // it still has to look at the result.
    co_await handle;
    co_return handle;
}

void ResMgr::TriggerEventByGuid(std::string tmpGuid, bool triggerDirect) {
    RunTrigger(engine::Ref<ResMgr>(this), std::move(tmpGuid), triggerDirect);
}

std::unordered_map<std::string, std::string> ResMgr::GetAllEventName() const {
    std::unordered_map<std::string, std::string> names;
    // The keys are the GUIDs as registered, which can be fresh ones rather than those written in
    // the database.
    for (auto& [guid, entry] : m_EventDatas)
        if (entry) names.emplace(guid, entry->Asset.SubObjectName());
    return names;
}

void ResMgr::SetConfigTableFilter(TableFilter filter) {
    ConfigTableFilter() = std::move(filter);
}

engine::Task<> ResMgr::LoadConfig() {
    // Chosen once: a language change later does not bring in the other set.
    std::string label = CurrentLanguage() == Language::ChineseTraditional ? "ConfigForeign" : "Config";
    engine::Ref<ResMgr> self(this);
    // Named, not a temporary of the awaited call: the callback must live exactly as long as the load.
    std::function<void(const std::shared_ptr<engine::TextAsset>&)> take =
        [self](const std::shared_ptr<engine::TextAsset>& asset) {
            ResMgr* mgr = self.Get();
            if (!mgr || !asset) return;
            const std::string& name = asset->name();
            // The filter is asked as each asset arrives, so it must be set before loading starts;
            // assets it turns down are not kept.
            if (ConfigTableFilter() && !ConfigTableFilter()(name)) return;
            mgr->configObjDic.emplace(name, asset);
        };
    // With 45 assets under the label the requests are for 20, 20 and 5. If a later one fails this
    // throws, and the tables taken from earlier ones stay in the cache.
    auto load = AdvanceLoadRes<engine::TextAsset>(label, take);
    co_await load;
}

std::shared_ptr<engine::TextAsset> ResMgr::GetConfigObj(const std::string& tableName) const {
    // A table that was filtered out or has not arrived yet gives null, just like an unknown name.
    auto it = configObjDic.find(tableName);
    return it == configObjDic.end() ? nullptr : it->second;
}

// The cache is passed as a pointer to member, so the callback can reach it through whatever
// manager is still there on arrival. `failure` is kept as a bare pointer and must outlive the
// load; the callers pass string literals.
template <typename T>
engine::Task<> ResMgr::LoadLabelled(std::vector<std::string> labels, Cache<T> ResMgr::*cache,
                                    const char* failure, std::function<std::string(const T&)> nameOf) {
    engine::Ref<ResMgr> self(this);
    auto load = engine::Content::LoadAssetsAsync<T>(std::move(labels), engine::MergeMode::Intersection);
    load.OnCompleted([self, cache, failure,
                      nameOf](const engine::AsyncOperationHandle<std::vector<std::shared_ptr<T>>>& done) {
        if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
            engine::Log::Error(failure);
            return;
        }
        ResMgr* mgr = self.Get();
        if (!mgr) return;
        // The operation is not released on this path, so the cached assets stay held.
        for (auto& asset : done.Result())
            if (asset) (mgr->*cache).emplace(nameOf(*asset), asset);
    });
    co_await load;
    // The callback only logs; this passes the failure on to whoever awaits the task, with the
    // operation's own message.
    if (load.Status() != engine::AsyncOperationStatus::Succeeded)
        throw std::runtime_error(load.OperationException());
}

engine::Task<> ResMgr::LoadAudio() {
    return LoadLabelled<engine::AudioClip>({"Audio"}, &ResMgr::audioDic, "音频加载失败",
                                           [](const engine::AudioClip& c) { return c.name(); });
}

std::shared_ptr<engine::AudioClip> ResMgr::GetAudio(const std::string& name) const {
    auto it = audioDic.find(name);
    return it == audioDic.end() ? nullptr : it->second;
}

engine::Task<> ResMgr::LoadMaterial() {
    // The decoder has to be registered before the request below asks for materials.
    MaterialAsset::RegisterDecoder();
    return LoadLabelled<engine::Material>({"Material"}, &ResMgr::materialDic, "材质加载失败",
                                          [](const engine::Material& m) { return m.name(); });
}

std::shared_ptr<engine::Material> ResMgr::GetMaterial(const std::string& name) const {
    auto it = materialDic.find(name);
    return it == materialDic.end() ? nullptr : it->second;
}

engine::Task<> ResMgr::LoadSprite() {
    return LoadLabelled<engine::Sprite>({"Sprite"}, &ResMgr::spriteDic, "图片加载失败",
                                        [](const engine::Sprite& s) { return s.name(); });
}

engine::Task<> ResMgr::LoadPrefab(std::optional<std::vector<std::string>> keys) {
    // Only a missing argument means "Prefab"; an empty list is passed on as it is. Several keys
    // narrow the choice, since a template must carry all of them.
    std::vector<std::string> labels = keys ? *keys : std::vector<std::string>{"Prefab"};
    return LoadLabelled<engine::ObjectTemplate>(
        std::move(labels), &ResMgr::goDic, "预制件加载失败",
        [](const engine::ObjectTemplate& t) { return StemOf(t.file()); });
}

engine::Task<> ResMgr::LoadUIForms() {
    // Keys are bare file names, so "a/Shop.json" and "b/Shop.json" would share the key "Shop", and
    // the first one stored stays.
    return LoadLabelled<engine::ObjectTemplate>(
        {"UIForms"}, &ResMgr::uiFormsDic, "UIForms加载失败",
        [](const engine::ObjectTemplate& t) { return StemOf(t.file()); });
}

// `start` is a function rather than a running load, so that a cache hit makes no request. `key`
// must name the same sprite that `start` loads, because later calls with that key get the cached
// one.
void ResMgr::SpriteHelp(const std::string& key, std::function<SpriteLoad()> start,
                        std::function<bool()> alive, SpriteSlot give, std::function<void()> cb) {
    auto hit = spriteDic.find(key);
    if (hit != spriteDic.end()) {
        give(hit->second);
        if (cb) cb();
        return;
    }
    // Nothing marks a key as being loaded: two calls before the first arrival make two requests.
    // Both targets get their sprite, but the second emplace finds the key taken, so the second
    // handle is released.
    SpriteLoad load = start();
    engine::Ref<ResMgr> self(this);
    load.OnCompleted([self, key, alive = std::move(alive), give = std::move(give),
                      cb = std::move(cb)](const SpriteLoad& done) {
        SpriteLoad handle = done;
        std::shared_ptr<engine::Sprite> sprite = done.Result();
        bool kept = false;
        try {
            // With the target gone, the sprite is neither given nor cached, and `cb` does not run.
            // An exception from `give` or `cb` also skips the cache, which leaves `kept` false and
            // the handle to be released.
            if (sprite && alive()) {
                give(sprite);
                if (cb) cb();
                if (ResMgr* mgr = self.Get()) kept = mgr->spriteDic.emplace(key, sprite).second;
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ResMgr.SetSpriteHelp \"") + key +
                               "\": unhandled error: " + e.what());
        }
        // What the cache keeps stays held for the run; anything else is let go.
        if (!kept && handle.IsValid()) handle.Release();
    });
}

void ResMgr::SetSpriteHelp(const std::string& path, engine::Image* img, std::function<void()> cb) {
    engine::Ref<engine::Image> target(img);
    SpriteHelp(
        path, [path] { return engine::Content::LoadAssetAsync<engine::Sprite>(path); },
        [target] { return target.Get() != nullptr; },
        [target](const std::shared_ptr<engine::Sprite>& s) {
            // A cache hit comes here without asking `alive`, so the target is tested again; a null
            // image is then passed over, though `cb` still runs.
            if (auto* i = target.Get()) i->SetSprite(s);
        },
        std::move(cb));
}

void ResMgr::SetSpriteHelp(engine::Image* img, const std::string& path) {
    SetSpriteHelp(path, img, {});
}

void ResMgr::SetSpriteHelp(engine::Button* btn, const std::string& path) {
    engine::Ref<engine::Button> target(btn);
    // The button's image is looked up only when the sprite is there to set.
    SpriteHelp(
        path, [path] { return engine::Content::LoadAssetAsync<engine::Sprite>(path); },
        [target] { return target.Get() != nullptr; },
        [target](const std::shared_ptr<engine::Sprite>& s) {
            // A button without an Image component shows nothing, yet the sprite is cached, since
            // `alive` asks only about the button.
            if (auto* b = target.Get())
                if (auto* i = b->gameObject()->GetComponent<engine::Image>()) i->SetSprite(s);
        },
        {});
}

void ResMgr::SetSpriteHelp(const std::string& path, SpriteSlot curSprite, std::function<void()> cb) {
    // There is no target to watch, so the sprite counts as wanted whenever it arrives; what the
    // slot captures must still be valid by then.
    SpriteHelp(
        path, [path] { return engine::Content::LoadAssetAsync<engine::Sprite>(path); }, [] { return true; },
        [curSprite = std::move(curSprite)](const std::shared_ptr<engine::Sprite>& s) {
            // An empty slot is allowed: the call then only fills the cache and runs `cb`.
            if (curSprite) curSprite(s);
        },
        std::move(cb));
}

void ResMgr::SetSpriteHelp(engine::Image* img, const Config::AssetReferenceSpriteAsset* iconAsset,
                           std::function<void()> cb) {
    // Without a reference nothing happens at all: the image keeps its sprite and `cb` is not
    // called.
    if (!iconAsset || iconAsset->AssetGUID().empty()) return;
    // Copied, so the load does not depend on `iconAsset` staying alive. The GUID is also the cache
    // key, so a sprite asked for by path and by GUID is cached once under each.
    std::string guid = iconAsset->AssetGUID();
    engine::Ref<engine::Image> target(img);
    SpriteHelp(
        guid, [guid] { return engine::Content::LoadAssetAsync<engine::Sprite>(guid); },
        [target] { return target.Get() != nullptr; },
        [target](const std::shared_ptr<engine::Sprite>& s) {
            if (auto* i = target.Get()) i->SetSprite(s);
        },
        std::move(cb));
}

void ResMgr::SetSpriteHelp(engine::SpriteRenderer* renderer, const std::string& path,
                           std::function<void()> cb) {
    // The renderer may be destroyed while the sprite loads; the Ref lets both lambdas notice that.
    engine::Ref<engine::SpriteRenderer> target(renderer);
    SpriteHelp(
        path, [path] { return engine::Content::LoadAssetAsync<engine::Sprite>(path); },
        [target] { return target.Get() != nullptr; },
        [target](const std::shared_ptr<engine::Sprite>& s) {
            if (auto* r = target.Get()) r->SetSprite(s);
        },
        std::move(cb));
}

void ResMgr::SetSpriteHelp(engine::SpriteRenderer* renderer,
                           const Config::AssetReferenceSpriteAsset* iconAsset, std::function<void()> cb) {
    // As with images, `cb` is not called when there is no reference to load.
    if (!iconAsset || iconAsset->AssetGUID().empty()) return;
    std::string guid = iconAsset->AssetGUID();
    engine::Ref<engine::SpriteRenderer> target(renderer);
    SpriteHelp(
        guid, [guid] { return engine::Content::LoadAssetAsync<engine::Sprite>(guid); },
        [target] { return target.Get() != nullptr; },
        [target](const std::shared_ptr<engine::Sprite>& s) {
            if (auto* r = target.Get()) r->SetSprite(s);
        },
        std::move(cb));
}

// With needLoc, "icons/shop" becomes "icons/shop_TC" for English, and also while no language is
// known yet.
std::string ResMgr::LocalizedSpritePath(const std::string& tmpPath, bool needLoc) {
    // English takes the "_TC" pictures as well: only simplified Chinese has the plain ones.
    if (needLoc && CurrentLanguage() != Language::ChineseSimplified) return tmpPath + "_TC";
    return tmpPath;
}

void ResMgr::SetLocalizedSprite(engine::Image* image, const std::string& tmpPath, bool needLoc) {
    // The language is read at this call: an image already set does not follow a later change. The
    // suffixed path is the cache key, so both variants can be cached side by side.
    SetSpriteHelp(LocalizedSpritePath(tmpPath, needLoc), image, {});
}

}  // namespace Halvoran
