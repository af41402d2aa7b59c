#pragma once
// The context shared by the cells of the game's recycled lists: the selected
// cell (-1 none) and the click handler each list installs.
#include "engine/ui/widgets/ListViewContext.h"

namespace Halvoran {

class Context : public engine::ListViewContext {};

}  // namespace Halvoran
