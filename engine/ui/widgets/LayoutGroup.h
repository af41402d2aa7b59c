#pragma once
// Base of the groups that place their active child rects (those not marked
// ignoreLayout) inside their own rect less padding. A group is also a layout
// element: it reports the sizes its children need, so groups nest and a
// content size fitter can size a group to its children.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/widgets/LayoutInterfaces.h"
#include "engine/ui/widgets/RectOffset.h"

namespace engine {

class RectTransform;
enum class TextAnchor;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p) {
        padding_ = p;
        SetDirty();
    }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) {
        childAlignment_ = a;
        SetDirty();
    }

    RectTransform* rectTransform() const;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // The children the group places, in sibling order (filled by the horizontal calculation).
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Lays the tree out again at the next Layout phase (a setting changed).
    void SetDirty();

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // 0, 0.5 or 1 along the axis from the child alignment (1 is right or bottom).
    float GetAlignmentOnAxis(int axis) const;
    // Where content of the given size starts along the axis so that the alignment holds.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `pos` from the left (axis 0) or top (axis 1) edge, with or without setting its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = static_cast<TextAnchor>(0);  // upper left
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
