/*
 * Takes the game from the start-up object to a running game layer in one detached coroutine.
 * StartStep reads the list of built-in bundles, ties that list into content lookup, initializes
 * the content system and launches the main layer. With updates switched on it then refreshes the
 * catalogs and downloads pending content, reloading the language texts if they were affected. The
 * game layer starts last, after any download has ended. Virtual methods let a subclass replace
 * single steps or show download progress.
 */
#include "framework/core/Launcher.h"

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/MergeMode.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/EndOfFrame.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Corvane {

using Framework::Runtime::CoreMain;
using Framework::Runtime::CorvaneFramework;

void Launcher::Start() {
    StartStep().Forget();
}

void Launcher::ReadBuiltInBundle() {
    auto asset = engine::Content::LoadBuiltIn("BuiltInBundle");
    // Cleared before the checks, so a failed read leaves an empty set and lookups keep their
    // normal ids.
    m_BuildInBundle.clear();
    if (!asset) {
        engine::Log::Error("无法读取到本地BuiltInBundle文件");
        return;
    }
    // With exceptions switched off, malformed text gives a discarded value instead of throwing.
    auto j = nlohmann::json::parse(asset->text(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("m_BundleNames") ||
        !j["m_BundleNames"].is_array()) {
        engine::Log::Error("无法读取到本地BuiltInBundle文件");
        return;
    }
    for (auto& name : j["m_BundleNames"])
        if (name.is_string()) m_BuildInBundle.insert(name.get<std::string>());
}

std::string Launcher::InternalIdTransformFunc(const engine::ResourceLocation& location) const {
    // Only a bundle whose key is in the built-in set is redirected to the local folder; other
    // locations keep their internalId.
    if (location.isAssetBundle && m_BuildInBundle.count(location.primaryKey))
        return engine::Content::BuiltInContentFolder() + "/RemoteBundle/" + location.primaryKey;
    return location.internalId;
}

engine::Task<bool> Launcher::DisplayNeedDownloadDialog(double megabytes) {
    engine::Log::Debug(
        CorvaneUtility::Runtime::RuntimeUtilities::Text::Format("需要下载{0}mb大小的文件", megabytes));
    co_return true;
}

engine::Task<> Launcher::LoadHotFixCodeAsset() {
    auto* framework = gameObject()->GetComponent<CorvaneFramework>();
    if (!framework) throw std::runtime_error("the start-up object has no CorvaneFramework");
    co_await framework->LauncherHotFix();
}

engine::Task<> Launcher::StartStep() {
    engine::Log::Debug("开始读取本地Bundle");
    ReadBuiltInBundle();
    // Has to follow ReadBuiltInBundle, whose set it consults. It captures this, so the launcher
    // must live as long as content lookups use the transform.
    engine::Content::SetInternalIdTransform(
        [this](const engine::ResourceLocation& location) { return InternalIdTransformFunc(location); });
    co_await engine::Content::Initialize();
    co_await AfterInitialization();
    auto* framework = gameObject()->GetComponent<CorvaneFramework>();
    if (!framework) throw std::runtime_error("the start-up object has no CorvaneFramework");
    co_await framework->LauncherMain();

    if (m_CheckUpdates && s_NetworkReachable) {
        auto check = engine::Content::CheckForCatalogUpdates();
        std::vector<std::string> changed = co_await check;
        if (!changed.empty()) {
            auto update = engine::Content::UpdateCatalogs(changed);
            co_await update;
            update.Release();
        }
        check.Release();

        // Gathered after the catalog update, so keys from new catalogs are counted and downloaded
        // too.
        std::vector<std::string> keys;
        for (auto& locator : engine::Content::ResourceLocators())
            keys.insert(keys.end(), locator.keys.begin(), locator.keys.end());
        auto sizeOp = engine::Content::GetDownloadSize(keys);
        int64_t bytes = co_await sizeOp;
        sizeOp.Release();
        // Decimal megabytes: 2,500,000 bytes give 2.5. Zero bytes skip both the dialog and the
        // download.
        double megabytes = static_cast<double>(bytes) / 1000.0 / 1000.0;
        bool go = megabytes > 0;
        if (go) go = co_await DisplayNeedDownloadDialog(megabytes);
        if (go) {
            bool needReload = false;
            // Asked before the download, while a size above zero still shows that language texts
            // are about to change.
            if (auto* loc = CoreMain::Loc) {
                auto dictSize = engine::Content::GetDownloadSize(loc->GetLoadLanguageDictionaryKeys());
                needReload = (co_await dictSize) > 0;
                dictSize.Release();
            }
            auto download = engine::Content::DownloadDependencies(keys, engine::MergeMode::Union);
            OnDownloadStart();
            // Reports once a frame until the status leaves None or the handle is no longer valid;
            // OnDownloadEnd then runs whatever the outcome.
            while (download.Status() == engine::AsyncOperationStatus::None && download.IsValid()) {
                OnDownloadProgressUpdate(download.GetDownloadStatus());
                co_await engine::EndOfFrame();
            }
            OnDownloadEnd();
            download.Release();
            if (needReload && CoreMain::Loc) {
                engine::Log::Debug("检测到本地化文本更新，需要重新加载");
                co_await CoreMain::Loc->LoadLanguageDictionary();
            }
        }
    }
    co_await LoadHotFixCodeAsset();
}

}  // namespace Corvane
