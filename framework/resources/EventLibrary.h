#pragma once
// A named list of graph entries, in authoring order. Entries are shared, so that the
// resource manager's GUID registry and the database see the same entry.
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/EventNodeViewData.h"

namespace Halvoran::NodeEditor {

struct EventLibrary {
    std::string Name;
    std::vector<std::shared_ptr<EventNodeViewData>> EventNodeViewAssets;
};

}  // namespace Halvoran::NodeEditor
