#include "framework/ui/game/BackKey.h"

#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"

namespace Halvoran {

void PushBackKeyAction(UIFormRoot& form, std::function<void(UIFormRoot&)> action) {
    auto self = form.weak_from_this();
    IGameMgr::Current().SetExitGameAction([self, action = std::move(action)] {
        if (auto alive = LiveForm<UIFormRoot>(self)) action(*alive);
    });
}

}  // namespace Halvoran
