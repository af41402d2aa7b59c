#include "game/events/EventRuntime.h"

#include <exception>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/resources/AssetReferenceEventNodeViewAsset.h"
#include "game/events/EventGraphFormat.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventVocabulary.h"

namespace Halvoran::NodeEditor {

EventRuntime::EventRuntime() {
    EventVocabulary::Register();
}

IEventRuntime::AssetHandle EventRuntime::LoadAsset(const AssetReferenceEventNodeViewAsset& asset) {
    using Operation = engine::AsyncOperation<std::shared_ptr<EventNodeViewAsset>>;
    using TextLoad = engine::AsyncOperationHandle<std::shared_ptr<engine::TextAsset>>;
    auto op = std::make_shared<Operation>();
    auto locations = engine::Content::GetResourceLocations(asset.AssetKey());
    std::string file = locations.empty() ? asset.AssetKey() : locations.front().file;
    TextLoad text = engine::Content::LoadAssetAsync<engine::TextAsset>(asset.AssetKey());
    // The text is let go with the graph operation; the graph is what callers keep.
    op->AddReleaseStep([text]() mutable {
        if (text.IsValid()) text.Release();
    });
    std::weak_ptr<Operation> weak = op;
    text.OnCompleted([weak, file](const TextLoad& done) {
        auto graph = weak.lock();
        if (!graph) return;
        if (done.Status() != engine::AsyncOperationStatus::Succeeded || !done.Result()) {
            graph->Fail(done.OperationException());
            return;
        }
        try {
            graph->value = EventGraphFormat::Read(done.Result()->text(), file);
            graph->Succeed();
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            graph->Fail(e.what());
        }
    });
    return AssetHandle(op);
}

std::string EventRuntime::AssetGuid(const EventNodeViewAsset& asset) const {
    return asset.AssetGuid.ToString();
}

}  // namespace Halvoran::NodeEditor
