#pragma once
// The events layer's side of the resource manager: graph assets by content key and their GUID text, and
// the run of a graph the manager has found by its GUID. Installed once at start-up.
#include <map>
#include <memory>
#include <string>

#include "framework/resources/IEventRuntime.h"

namespace Halvoran::NodeEditor {

class EventRuntime : public IEventRuntime {
public:
    EventRuntime();
    // Makes the game's runtime the resource manager's.
    static void Install();

    AssetHandle LoadAsset(const AssetReferenceEventNodeViewAsset& asset) override;
    std::string AssetGuid(const EventNodeViewAsset& asset) const override;
    // Marks an event under way and runs it when `triggerDirect` or its entry check passes, then hands
    // its pending nodes to the random-event manager; otherwise resets its variables.
    void TriggerEvent(const std::shared_ptr<EventNodeViewAsset>& asset, bool triggerDirect) override;

    // A load of the reference that is under way or done is shared rather than started again. Each caller
    // releases its own handle.
    static AssetHandle LoadShared(const AssetReferenceEventNodeViewAsset& asset);

private:
    static std::map<std::string, AssetHandle>& Loads();
};

}  // namespace Halvoran::NodeEditor
