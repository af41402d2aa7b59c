#pragma once
// One graph entry of an event library: the graph's GUID text and its asset reference.
// The resource manager may give an entry a fresh GUID when its own is taken.
#include <string>

#include "framework/resources/AssetReferenceEventNodeViewAsset.h"

namespace Halvoran::NodeEditor {

struct EventNodeViewData {
    std::string Guid;
    AssetReferenceEventNodeViewAsset Asset;
};

}  // namespace Halvoran::NodeEditor
