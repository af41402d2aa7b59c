#pragma once
// The events layer's side of the resource manager's graph loading: graph assets by
// content key and their GUID text. Running an event (TriggerEvent) is the event
// runtime's, which derives from this class.
#include "framework/resources/IEventRuntime.h"

namespace Halvoran::NodeEditor {

class EventRuntime : public IEventRuntime {
public:
    EventRuntime();
    AssetHandle LoadAsset(const AssetReferenceEventNodeViewAsset& asset) override;
    std::string AssetGuid(const EventNodeViewAsset& asset) const override;
};

}  // namespace Halvoran::NodeEditor
