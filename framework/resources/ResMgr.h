#pragma once
// The game's resource manager: loads assets from the content system by label,
// address or typed reference and keeps them in one cache per kind for the whole
// run. Caches only grow, and the first asset stored under a key stays.
//
// Configuration tables are kept by table name; the config layer above tells
// which asset names are tables (SetConfigTableFilter) and maps them to its types.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/MonoSingleton.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Material;
class ObjectTemplate;
class Sprite;
class SpriteRenderer;
class TextAsset;
}  // namespace engine

namespace Halvoran::Config {
class AssetReferenceSpriteAsset;
}

namespace Halvoran::NodeEditor {
class EventDataBase;
class EventNodeViewAsset;
struct EventNodeViewData;
}  // namespace Halvoran::NodeEditor

namespace Halvoran {

class IEventRuntime;

class ResMgr : public MonoSingleton<ResMgr> {
public:
    template <typename T>
    using Cache = std::unordered_map<std::string, std::shared_ptr<T>>;
    using SpriteSlot = std::function<void(const std::shared_ptr<engine::Sprite>&)>;
    using TableFilter = std::function<bool(const std::string& assetName)>;

    static constexpr int kBatchSize = 20;

    // Which asset names are configuration tables (exact names); without a filter every asset counts.
    static void SetConfigTableFilter(TableFilter filter);

    // The tables of the current language's label: "ConfigForeign" for ChineseTraditional, else "Config".
    engine::Task<> LoadConfig();
    std::shared_ptr<engine::TextAsset> GetConfigObj(const std::string& tableName) const;
    engine::Task<> LoadAudio();
    std::shared_ptr<engine::AudioClip> GetAudio(const std::string& name) const;
    engine::Task<> LoadMaterial();
    std::shared_ptr<engine::Material> GetMaterial(const std::string& name) const;

    // Every asset of type T under the label, requested 20 locations at a time.
    template <typename T>
    engine::Task<> AdvanceLoadRes(std::string key, std::function<void(const std::shared_ptr<T>&)> loadCb,
                                  std::function<void()> doneCb = {});
    // One by one when LoadResCount is 1, else in requests of LoadResCount locations, one request at a time.
    template <typename T>
    engine::Task<> RealLoadAssetsAsync(std::vector<engine::ResourceLocation> locations,
                                       std::function<void(const std::shared_ptr<T>&)> loadCb,
                                       std::function<void()> doneCb, int LoadResCount);

    // Sprites by content address (or a typed reference's GUID), set on their target when they arrive:
    // at once on a cache hit, else on a later frame unless the target is gone by then.
    void SetSpriteHelp(const std::string& path, engine::Image* img, std::function<void()> cb);
    void SetSpriteHelp(engine::Image* img, const std::string& path);
    void SetSpriteHelp(engine::Button* btn, const std::string& path);
    void SetSpriteHelp(const std::string& path, SpriteSlot curSprite, std::function<void()> cb);
    void SetSpriteHelp(engine::Image* img, const Config::AssetReferenceSpriteAsset* iconAsset,
                       std::function<void()> cb);
    void SetSpriteHelp(engine::SpriteRenderer* renderer, const std::string& path, std::function<void()> cb);
    void SetSpriteHelp(engine::SpriteRenderer* renderer, const Config::AssetReferenceSpriteAsset* iconAsset,
                       std::function<void()> cb);
    // The "_TC" variant of the path for every language but ChineseSimplified, when needLoc.
    void SetLocalizedSprite(engine::Image* image, const std::string& tmpPath, bool needLoc);
    static std::string LocalizedSpritePath(const std::string& tmpPath, bool needLoc);

    engine::Task<> LoadSprite();
    engine::Task<> LoadPrefab(std::optional<std::vector<std::string>> keys = std::nullopt);
    engine::Task<> LoadUIForms();

    // Event graphs. The events layer installs its runtime; the manager does not own it.
    static void SetEventRuntime(IEventRuntime* runtime);
    static IEventRuntime* EventRuntime();
    using EventAssetHandle = engine::AsyncOperationHandle<std::shared_ptr<NodeEditor::EventNodeViewAsset>>;
    // The database labelled "Event" and the "SystemLanguage" preference (the UI language when unset).
    engine::Task<> LoadEvent();
    // Registers the graph entries of the libraries by GUID; a missing key is logged and skipped.
    void LoadEventByKeys(const std::vector<std::string>& keys);
    // An invalid handle at once when the GUID is cached or unknown; the result is not cached here.
    engine::Task<EventAssetHandle> LoadRoamEventByGuid(std::string tmpGuid);
    // Returns at once; the graph is loaded (once per run) and handed to the event runtime.
    void TriggerEventByGuid(std::string tmpGuid, bool triggerDirect);
    std::unordered_map<std::string, std::string> GetAllEventName() const;

    const std::shared_ptr<NodeEditor::EventDataBase>& EventDatabase() const { return m_EventDatabase; }
    std::unordered_map<std::string, std::shared_ptr<NodeEditor::EventNodeViewData>>& EventDatas() {
        return m_EventDatas;
    }
    Cache<NodeEditor::EventNodeViewAsset>& EventAssetsCache() { return m_EventAssetsCache; }

    Cache<engine::TextAsset>& ConfigObjDic() { return configObjDic; }
    Cache<engine::Sprite>& SpriteDic() { return spriteDic; }
    Cache<engine::ObjectTemplate>& GoDic() { return goDic; }
    Cache<engine::ObjectTemplate>& UIFormsDic() { return uiFormsDic; }
    Cache<engine::AudioClip>& AudioDic() { return audioDic; }
    Cache<engine::Material>& MaterialDic() { return materialDic; }

private:
    using SpriteLoad = engine::AsyncOperationHandle<std::shared_ptr<engine::Sprite>>;
    // Shared by every SetSpriteHelp: `alive` tells whether the target still exists when the sprite arrives.
    void SpriteHelp(const std::string& key, std::function<SpriteLoad()> start, std::function<bool()> alive,
                    SpriteSlot give, std::function<void()> cb);
    // One request for the assets carrying every label; each goes into the cache under its name.
    template <typename T>
    engine::Task<> LoadLabelled(std::vector<std::string> labels, Cache<T> ResMgr::*cache, const char* failure,
                                std::function<std::string(const T&)> nameOf);

    Cache<engine::TextAsset> configObjDic;
    std::shared_ptr<NodeEditor::EventDataBase> m_EventDatabase;
    std::unordered_map<std::string, std::shared_ptr<NodeEditor::EventNodeViewData>> m_EventDatas;
    Cache<NodeEditor::EventNodeViewAsset> m_EventAssetsCache;
    Cache<engine::Sprite> spriteDic;
    Cache<engine::ObjectTemplate> goDic;
    Cache<engine::ObjectTemplate> uiFormsDic;
    Cache<engine::AudioClip> audioDic;
    Cache<engine::Material> materialDic;
};

template <typename T>
engine::Task<> ResMgr::AdvanceLoadRes(std::string key, std::function<void(const std::shared_ptr<T>&)> loadCb,
                                      std::function<void()> doneCb) {
    auto locate = engine::Content::LoadResourceLocationsAsync<T>({std::move(key)});
    std::vector<engine::ResourceLocation> locations = co_await locate;
    bool found = locate.Status() == engine::AsyncOperationStatus::Succeeded;
    std::string why = locate.OperationException();
    if (locate.IsValid()) locate.Release();
    if (!found) throw std::runtime_error(why);
    auto load =
        RealLoadAssetsAsync<T>(std::move(locations), std::move(loadCb), std::move(doneCb), kBatchSize);
    co_await load;
}

template <typename T>
engine::Task<> ResMgr::RealLoadAssetsAsync(std::vector<engine::ResourceLocation> locations,
                                           std::function<void(const std::shared_ptr<T>&)> loadCb,
                                           std::function<void()> doneCb, int LoadResCount) {
    // Handles stay held: what the manager keeps lives for the whole run.
    auto finish = [](auto& handle) {
        if (handle.Status() != engine::AsyncOperationStatus::Succeeded)
            throw std::runtime_error(handle.OperationException());
    };
    if (LoadResCount == 1) {
        for (auto& location : locations) {
            auto load = engine::Content::LoadAssetAsync<T>(location);
            std::shared_ptr<T> asset = co_await load;
            if (loadCb) loadCb(asset);
        }
    } else {
        // A count below 1 asks for everything in one request.
        std::size_t size = LoadResCount > 0 ? static_cast<std::size_t>(LoadResCount) : locations.size();
        for (std::size_t at = 0; at < locations.size();) {
            std::size_t n = std::min(size, locations.size() - at);
            std::vector<engine::ResourceLocation> batch(
                locations.begin() + static_cast<std::ptrdiff_t>(at),
                locations.begin() + static_cast<std::ptrdiff_t>(at + n));
            at += n;
            auto load = engine::Content::LoadAssetsAsync<T>(std::move(batch), loadCb);
            co_await load;
            finish(load);
        }
    }
    if (doneCb) doneCb();
}

}  // namespace Halvoran
