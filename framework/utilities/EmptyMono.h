#pragma once
// A component with no behaviour: the host that a named group of the game's routines runs on.
#include "engine/core/Component.h"

namespace Halvoran {

class EmptyMono : public engine::Component {};

}  // namespace Halvoran
