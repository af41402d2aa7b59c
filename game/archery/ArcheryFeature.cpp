/*
 * Registers the archery feature's two types by calling each one's own RegisterType.
 */
#include "game/Features.h"
#include "game/archery/Altitude.h"
#include "game/archery/ArcheryPanel.h"

namespace Halvoran::Features {

void RegisterArchery() {
    Altitude::RegisterType();
    ArcheryPanel::RegisterType();
}

}  // namespace Halvoran::Features
