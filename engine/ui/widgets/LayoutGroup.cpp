/*
 * Gathers the children to lay out, stores the size totals per axis and turns alignment and padding
 * into positions for the derived groups. Enabling registers the group with the rebuilder and
 * disabling removes it.
 */
#include "engine/ui/widgets/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/LayoutUtility.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(this);
}
void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

void LayoutGroup::SetDirty() {
    // Setters may run before the component has an object, and then there is no rect to mark.
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt on each horizontal input pass, and later passes reuse the list, so derived classes
    // must call this before they read it. Inactive, destroyed and layout-ignoring children are
    // left out and take no space.
    rectChildren_.clear();
    GameObject* go = gameObject();
    for (int i = 0, n = go->childCount(); i < n; ++i) {
        GameObject* child = go->GetChild(i);
        if (!child || child->IsDestroyed() || !child->activeInHierarchy()) continue;
        RectTransform* rt = RectTransform::Of(child);
        if (!rt || LayoutUtility::IgnoresLayout(child)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    // The alignment counts three per row, so 5 gives 5 % 3 = 2, or 1.0 across, and 5 / 3 = 1, or
    // 0.5 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    float surplus = available - required;
    // A width of 300 with 10 of padding on each side and 200 required leaves 80; centred, the
    // start is 10 + 40 = 50.
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    // Keeps the child's own size and moves only its position.
    Vector2 size = child->sizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

}  // namespace engine
