/*
 * Registers the mask in its object's RectTransform, where the first one wins and only that one
 * clears the slot.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() {
    auto* rt = RectTransform::Ensure(gameObject());
    if (rt && !rt->mask_) rt->mask_ = this;
}

void RectMask2D::OnDestroy() {
    if (auto* rt = RectTransform::Of(gameObject()); rt && rt->mask_ == this) rt->mask_ = nullptr;
}

}  // namespace engine
