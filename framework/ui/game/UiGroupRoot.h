#pragma once
// The game's base of form sub-groups that need the destroy guard of forms
// and widgets.
#include <memory>

#include "framework/ui/UIGroupBase.h"

namespace Halvoran {

class UiGroupRoot : public Corvane::Framework::Runtime::HotFix::UI::UIGroupBase {
public:
    void OnInit(const std::any& userData) override;
    bool IsDestroyed() const { return isDestroyed_ && *isDestroyed_; }

private:
    std::shared_ptr<bool> isDestroyed_;
};

}  // namespace Halvoran
