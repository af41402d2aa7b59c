#pragma once
// An event as the player sees it: its title is the item's name, its text the description, with the
// item's icon.
#include "game/items/ItemLogic.h"

namespace Halvoran {

class EventItemLogic : public ItemLogic {};

}  // namespace Halvoran
