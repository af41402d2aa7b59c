#pragma once
// A pending node of a graph, named by the text forms of the graph asset's and the
// node's identifiers so that it can be found again later.
#include <string>
#include <utility>

#include "game/events/EventNodeViewAsset.h"

namespace Halvoran::NodeEditor {

struct EventNodeId {
    std::string ViewId;
    std::string NodeId;

    EventNodeId() = default;
    EventNodeId(std::string viewId, std::string nodeId)
        : ViewId(std::move(viewId)), NodeId(std::move(nodeId)) {}
    EventNodeId(const EventNodeViewAsset& asset, const EventNode& node)
        : ViewId(asset.AssetGuid.ToString()), NodeId(node.GetGuid().ToString()) {}
    virtual ~EventNodeId() = default;
};

}  // namespace Halvoran::NodeEditor
