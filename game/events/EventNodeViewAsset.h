#pragma once
// One stored event graph: a JSON text asset labelled "Event" (EventGraphFormat).
#include "game/events/EventNodeView.h"
#include "game/events/nodegraph/NodeViewAsset.h"

namespace Halvoran::NodeEditor {

class EventNodeViewAsset : public Corvane::NodeEditor::Runtime::NodeViewAsset<EventNodeView> {};

}  // namespace Halvoran::NodeEditor
