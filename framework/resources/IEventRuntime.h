#pragma once
// What the events layer gives the resource manager: graph assets loaded from library
// references (only that layer knows the graph type), the GUID text an asset carries,
// and the run of an event once its graph is at hand.
#include <memory>
#include <string>

#include "engine/content/AsyncOperationHandle.h"

namespace Halvoran::NodeEditor {
class AssetReferenceEventNodeViewAsset;
class EventNodeViewAsset;
}  // namespace Halvoran::NodeEditor

namespace Halvoran {

class IEventRuntime {
public:
    using AssetHandle = engine::AsyncOperationHandle<std::shared_ptr<NodeEditor::EventNodeViewAsset>>;

    virtual ~IEventRuntime() = default;
    virtual AssetHandle LoadAsset(const NodeEditor::AssetReferenceEventNodeViewAsset& asset) = 0;
    // The 36-character lowercase text of the asset's own GUID.
    virtual std::string AssetGuid(const NodeEditor::EventNodeViewAsset& asset) const = 0;
    // Builds an event from the graph; runs it when `triggerDirect` or its entry check passes, else resets
    // its variables.
    virtual void TriggerEvent(const std::shared_ptr<NodeEditor::EventNodeViewAsset>& asset,
                              bool triggerDirect) = 0;
};

}  // namespace Halvoran
