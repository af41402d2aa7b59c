#include "framework/ui/game/UiGroupRoot.h"

#include "framework/ui/game/UiRoutines.h"

namespace Halvoran {

void UiGroupRoot::OnInit(const std::any& userData) {
    UIGroupBase::OnInit(userData);
    isDestroyed_ = std::make_shared<bool>(false);
    UiRoutines::WatchDestroyed(isDestroyed_, EngineObject());
}

}  // namespace Halvoran
