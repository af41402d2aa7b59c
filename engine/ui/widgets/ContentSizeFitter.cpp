/*
 * Resizes its own rect to the content's measured size, one axis at a time, when the layout system
 * calls it. It is registered only while enabled, and a mode change merely marks the rect for
 * rebuild.
 */
#include "engine/ui/widgets/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(this);
}
void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

void ContentSizeFitter::SetDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(gameObject()));
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = fit_[axis];
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    Rect r = rt->rect();
    // Skips the write when the size already matches, so a settled rect is not touched again.
    if ((axis == 0 ? r.width : r.height) == size) return;
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

}  // namespace engine
