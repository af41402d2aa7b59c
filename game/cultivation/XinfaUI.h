#pragma once
// The book widget of a cultivation art: an item widget whose item is the art it shows.
#include "game/items/ItemUI.h"

namespace Halvoran {

class XinfaUI : public ItemUI {};

}  // namespace Halvoran
