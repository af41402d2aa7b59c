/*
 * Stores layout sizes per object and serves them through the getters of the layout interface. Each
 * setter stores its value and then marks the layout for rebuild, even when the value is the same,
 * so a new setter has to end with SetDirty too.
 */
#pragma once
// Overrides the sizes a layout group reads for its object, or takes the
// object out of its parent's layout altogether. Negative sizes are unset.
#include "engine/core/Component.h"
#include "engine/ui/widgets/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    // Needs the rebuild as well, because the parent group decides which children to include when
    // it gathers them.
    void SetIgnoreLayout(bool on) {
        ignoreLayout_ = on;
        SetDirty();
    }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) {
        minWidth_ = v;
        SetDirty();
    }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) {
        minHeight_ = v;
        SetDirty();
    }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) {
        preferredWidth_ = v;
        SetDirty();
    }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) {
        preferredHeight_ = v;
        SetDirty();
    }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) {
        flexibleWidth_ = v;
        SetDirty();
    }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) {
        flexibleHeight_ = v;
        SetDirty();
    }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int p) {
        layoutPriority_ = p;
        SetDirty();
    }

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    // A new element overrides nothing, since -1 is unset. Zero is a real value: a minimum of 0
    // asks for no space, which differs from giving no answer.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine
