#pragma once
// A pending node that falls due after a number of game years.
#include "game/events/EventNodeId.h"

namespace Halvoran::NodeEditor {

struct AfterEventNodeId : EventNodeId {
    float RequireYear = 0;
    float Year = 0;

    AfterEventNodeId(std::string viewId, std::string nodeId, float requireYear)
        : EventNodeId(std::move(viewId), std::move(nodeId)), RequireYear(requireYear) {}
    AfterEventNodeId(const EventNodeViewAsset& asset, const EventNode& node, float requireYear)
        : EventNodeId(asset, node), RequireYear(requireYear) {}
};

}  // namespace Halvoran::NodeEditor
