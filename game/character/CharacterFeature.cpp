/*
 * Registers the AttributeWnd window type on behalf of the character feature.
 */
#include "game/Features.h"
#include "game/character/AttributeWnd.h"

namespace Halvoran {

void Features::RegisterCharacter() {
    AttributeWnd::RegisterType();
}

}  // namespace Halvoran
