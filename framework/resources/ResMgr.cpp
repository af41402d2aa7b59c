#include "framework/resources/ResMgr.h"

#include <exception>

#include "engine/audio/AudioClip.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world2d/SpriteRenderer.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"
#include "framework/resources/MaterialAsset.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::Language;

ResMgr::TableFilter& ConfigTableFilter() {
    static ResMgr::TableFilter filter;
    return filter;
}

Language CurrentLanguage() {
    return CoreMain::Loc ? CoreMain::Loc->GetLanguage() : Language::Unspecified;
}

// A template's asset name is its file's name without folder and extension.
std::string StemOf(const std::string& file) {
    auto slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    auto dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

}  // namespace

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
            if (ConfigTableFilter() && !ConfigTableFilter()(name)) return;
            mgr->configObjDic.emplace(name, asset);
        };
    auto load = AdvanceLoadRes<engine::TextAsset>(label, take);
    co_await load;
}

std::shared_ptr<engine::TextAsset> ResMgr::GetConfigObj(const std::string& tableName) const {
    auto it = configObjDic.find(tableName);
    return it == configObjDic.end() ? nullptr : it->second;
}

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
        for (auto& asset : done.Result())
            if (asset) (mgr->*cache).emplace(nameOf(*asset), asset);
    });
    co_await load;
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
    std::vector<std::string> labels = keys ? *keys : std::vector<std::string>{"Prefab"};
    return LoadLabelled<engine::ObjectTemplate>(
        std::move(labels), &ResMgr::goDic, "预制件加载失败",
        [](const engine::ObjectTemplate& t) { return StemOf(t.file()); });
}

engine::Task<> ResMgr::LoadUIForms() {
    return LoadLabelled<engine::ObjectTemplate>(
        {"UIForms"}, &ResMgr::uiFormsDic, "UIForms加载失败",
        [](const engine::ObjectTemplate& t) { return StemOf(t.file()); });
}

void ResMgr::SpriteHelp(const std::string& key, std::function<SpriteLoad()> start,
                        std::function<bool()> alive, SpriteSlot give, std::function<void()> cb) {
    auto hit = spriteDic.find(key);
    if (hit != spriteDic.end()) {
        give(hit->second);
        if (cb) cb();
        return;
    }
    SpriteLoad load = start();
    engine::Ref<ResMgr> self(this);
    load.OnCompleted([self, key, alive = std::move(alive), give = std::move(give),
                      cb = std::move(cb)](const SpriteLoad& done) {
        SpriteLoad handle = done;
        std::shared_ptr<engine::Sprite> sprite = done.Result();
        bool kept = false;
        try {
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
            if (auto* b = target.Get())
                if (auto* i = b->gameObject()->GetComponent<engine::Image>()) i->SetSprite(s);
        },
        {});
}

void ResMgr::SetSpriteHelp(const std::string& path, SpriteSlot curSprite, std::function<void()> cb) {
    SpriteHelp(
        path, [path] { return engine::Content::LoadAssetAsync<engine::Sprite>(path); }, [] { return true; },
        [curSprite = std::move(curSprite)](const std::shared_ptr<engine::Sprite>& s) {
            if (curSprite) curSprite(s);
        },
        std::move(cb));
}

void ResMgr::SetSpriteHelp(engine::Image* img, const Config::AssetReferenceSpriteAsset* iconAsset,
                           std::function<void()> cb) {
    if (!iconAsset || iconAsset->AssetGUID().empty()) return;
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

std::string ResMgr::LocalizedSpritePath(const std::string& tmpPath, bool needLoc) {
    // English takes the "_TC" pictures as well: only simplified Chinese has the plain ones.
    if (needLoc && CurrentLanguage() != Language::ChineseSimplified) return tmpPath + "_TC";
    return tmpPath;
}

void ResMgr::SetLocalizedSprite(engine::Image* image, const std::string& tmpPath, bool needLoc) {
    SetSpriteHelp(LocalizedSpritePath(tmpPath, needLoc), image, {});
}

}  // namespace Halvoran
