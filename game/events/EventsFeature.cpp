/*
 * Sets up the graph event runtime, then registers the SacrificeWnd type.
 */
#include "game/Features.h"
#include "game/events/EventRuntime.h"
#include "game/events/SacrificeWnd.h"

namespace Halvoran {

void Features::RegisterEvents() {
    NodeEditor::EventRuntime::Install();
    SacrificeWnd::RegisterType();
}

}  // namespace Halvoran
