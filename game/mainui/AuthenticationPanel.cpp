/*
 * Registers the template under the name by which layouts refer to it.
 */
#include "game/mainui/AuthenticationPanel.h"

#include "engine/templates/TemplateRegistry.h"

namespace Halvoran {

void AuthenticationPanel::RegisterTemplate() {
    engine::TemplateRegistry::Register<AuthenticationPanel>("AuthenticationPanel");
}

}  // namespace Halvoran
