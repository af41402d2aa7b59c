#pragma once
// The roaming map form; it keeps game time paused for itself while it is open.
#include "framework/ui/game/UIFormRoot.h"

namespace Halvoran {

class RoamPanel : public UIFormRoot {};

}  // namespace Halvoran
