/*
 * Moves the target under this widget first, since the sibling place set next counts among the
 * children of its new parent.
 */
#include "framework/ui/game/FrontWnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Halvoran {

void FrontWnd::AddTrans(engine::Transform* target, bool isFirst) {
    if (!target) return;
    engine::GameObject* go = target->gameObject();
    go->SetParent(gameObject());
    if (isFirst)
        go->SetAsFirstSibling();
    else
        go->SetAsLastSibling();
}

}  // namespace Halvoran
