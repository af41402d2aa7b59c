/*
 * Loads event graphs for the resource manager and runs them. Install hands over one shared
 * instance, whose constructor registers the vocabulary before it reads any graph. A load fetches
 * the graph's text and parses it once that arrives, and the caller's handle covers both. A trigger
 * builds an Event from a loaded graph, tests its entry unless told not to, and leaves the run to a
 * detached coroutine. The event manager's occurrence flag is raised for the length of that start.
 */
#include "game/events/EventRuntime.h"

#include <exception>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/tasks/Detached.h"
#include "framework/resources/AssetReferenceEventNodeViewAsset.h"
#include "framework/resources/ResMgr.h"
#include "game/events/Event.h"
#include "game/events/EventGraphFormat.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventVocabulary.h"
#include "game/events/RandEventMgr.h"

namespace Halvoran::NodeEditor {
namespace {

// Nothing awaits this coroutine, so it owns the event through its by-value pointer and must deal
// with exceptions itself.
engine::Detached RunFound(std::shared_ptr<Event> event) {
    // Raised before the wait for the guide, so the event already counts as occurring while it is
    // held; a refused hold lowers it again.
    RandEventMgr::Instance()->SetHasOccurEvent(true);
    auto hold = RandEventMgr::HoldForGuide();
    if (!co_await hold) {
        // The manager is looked up afresh after each await, as it may have gone in the meantime.
        if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->SetHasOccurEvent(false);
        co_return;
    }
    try {
        auto run = event->Trigger();
        co_await run;
    } catch (const std::exception& e) {
        Event::LogEnded("EventRuntime: the event " + event->Asset()->AssetGuid.ToString(), e);
        // Nothing is showing any more.
        if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->SetHasOccurEvent(false);
    }
    if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->AddPendingEventNode(*event);
}

}  // namespace

EventRuntime::EventRuntime() {
    EventVocabulary::Register();
}

void EventRuntime::Install() {
    // A function-local static, so the address given to the manager stays good until the program
    // exits, and a second call installs the same object.
    static EventRuntime runtime;
    ResMgr::SetEventRuntime(&runtime);
}

std::map<std::string, IEventRuntime::AssetHandle>& EventRuntime::Loads() {
    static std::map<std::string, AssetHandle> loads;
    return loads;
}

IEventRuntime::AssetHandle EventRuntime::LoadShared(const AssetReferenceEventNodeViewAsset& asset) {
    auto& loads = Loads();
    auto it = loads.find(asset.AssetKey());
    // Acquire adds a reference for this caller, which is what lets each one release independently.
    if (it != loads.end() && it->second.IsValid()) return it->second.Acquire();
    IEventRuntime* runtime = ResMgr::EventRuntime();
    AssetHandle handle = runtime ? runtime->LoadAsset(asset) : EventRuntime().LoadAsset(asset);
    // The table's copy holds no reference of its own: once every caller has released, it reads invalid.
    loads[asset.AssetKey()] = handle;
    return handle;
}

void EventRuntime::TriggerEvent(const std::shared_ptr<EventNodeViewAsset>& asset, bool triggerDirect) {
    if (!asset) return;
    std::shared_ptr<Event> event;
    try {
        event = Event::Create(asset);
        // A direct trigger short-circuits here and never evaluates the entry check.
        if (!triggerDirect && !event->CheckEntry()) {
            event->Reset();
            return;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("EventRuntime: the event ") + asset->AssetGuid.ToString() +
                           " cannot start: " + e.what());
        return;
    }
    RunFound(std::move(event));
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
    // The operation already holds the text through its release step; a strong pointer in the
    // text's callback would close a circle. If the graph has been dropped before the text arrives,
    // the lock fails and nothing is parsed.
    std::weak_ptr<Operation> weak = op;
    text.OnCompleted([weak, file](const TextLoad& done) {
        auto graph = weak.lock();
        if (!graph) return;
        if (done.Status() != engine::AsyncOperationStatus::Succeeded || !done.Result()) {
            graph->Fail(done.OperationException());
            return;
        }
        try {
            // The value is stored before Succeed so that whoever is told of completion finds it in
            // place. A parse error becomes a failed operation, so waiting callers still get an
            // end.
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
