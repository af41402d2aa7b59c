#include "framework/ui/game/UiGroupRoot.h"

#include "engine/tasks/Detached.h"
#include "engine/tasks/WaitDestroyed.h"

namespace Halvoran {
namespace {

engine::Detached SetDestroySymbol(std::shared_ptr<bool> flag, engine::GameObject* object) {
    co_await engine::WaitDestroyed(object);
    *flag = true;
}

}  // namespace

void UiGroupRoot::OnInit(const std::any& userData) {
    UIGroupBase::OnInit(userData);
    isDestroyed_ = std::make_shared<bool>(false);
    SetDestroySymbol(isDestroyed_, EngineObject());
}

}  // namespace Halvoran
