#pragma once
// The node an event graph starts from, held outside the graph's node list.
#include <string>

#include "game/events/EventNode.h"

namespace Halvoran::NodeEditor {

class EntryEventNode : public EventNode {
public:
    using EventNode::EventNode;
    std::string EventIcon;  // sprite address; empty for none
};

}  // namespace Halvoran::NodeEditor
