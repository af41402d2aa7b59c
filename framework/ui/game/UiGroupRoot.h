#pragma once
// The game's base of form sub-groups that need the destroy guard of forms
// and widgets.
#include "framework/ui/UIGroupBase.h"
#include "framework/ui/game/DestroyGuard.h"

namespace Halvoran {

class UiGroupRoot : public Corvane::Framework::Runtime::HotFix::UI::UIGroupBase, public DestroyGuard {
public:
    // The base step, then the destroy guard on the group's object.
    void OnInit(const std::any& userData) override;
};

}  // namespace Halvoran
