/*
 * Hooks a group onto its object's RectTransform, where tree walks find it, and answers whether the
 * groups from an object upward permit interaction.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Awake() {
    auto* rt = RectTransform::Ensure(gameObject());
    // The first group to register stays; a second one on the object is not recorded.
    if (rt && !rt->group_) rt->group_ = this;
}

void CanvasGroup::OnDestroy() {
    if (auto* rt = RectTransform::Of(gameObject()); rt && rt->group_ == this) rt->group_ = nullptr;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent()) {
        auto* rt = RectTransform::Of(g);
        CanvasGroup* group = rt ? rt->group_ : nullptr;
        if (!group || group->IsDestroyed() || !group->isActiveAndEnabled()) continue;
        if (!group->interactable_) return false;
        // An ignoring group that is interactable ends the climb, so groups higher up cannot veto.
        if (group->ignoreParentGroups_) break;
    }
    return true;
}

}  // namespace engine
