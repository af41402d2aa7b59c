#include "framework/ui/game/BackKey.h"

#include "framework/ui/game/IGameMgr.h"

namespace Halvoran {

void PushBackKeyAction(UIFormRoot& form, std::function<void(UIFormRoot&)> action) {
    auto self = form.weak_from_this();
    IGameMgr::Current().SetExitGameAction([self, action = std::move(action)] {
        auto alive = std::static_pointer_cast<UIFormRoot>(self.lock());
        if (alive && !alive->IsDestroyed()) action(*alive);
    });
}

}  // namespace Halvoran
