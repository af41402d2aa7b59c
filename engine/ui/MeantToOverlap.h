#pragma once
// Marks an object and everything below it as drawn over the rest of its form
// on purpose (a badge on a corner, a tooltip, a close button on the rim): the
// readability check does not count its overlaps nor its leaving the panel.
#include "engine/core/Component.h"

namespace engine {

class MeantToOverlap : public Component {};

}  // namespace engine
