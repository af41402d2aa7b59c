#pragma once
// Shared placement of the horizontal and vertical groups: children in a row
// (or column) with spacing; along the row each child gets its min size, then
// its preferred size as room allows, then a share of what is left by its
// flexible size; across it each child fills the inner size up to what it
// wants. Without child control a child keeps its own size and is aligned.
#include "engine/ui/widgets/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) {
        spacing_ = s;
        SetDirty();
    }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool on) {
        forceExpand_[0] = on;
        SetDirty();
    }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool on) {
        forceExpand_[1] = on;
        SetDirty();
    }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool on) {
        control_[0] = on;
        SetDirty();
    }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool on) {
        control_[1] = on;
        SetDirty();
    }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
};

}  // namespace engine
