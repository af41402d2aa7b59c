/*
 * Gives a form sub-group its destroy guard as part of initialisation.
 */
#include "framework/ui/game/UiGroupRoot.h"

namespace Halvoran {

void UiGroupRoot::OnInit(const std::any& userData) {
    UIGroupBase::OnInit(userData);
    GuardAgainstDestroy(EngineObject());
}

}  // namespace Halvoran
