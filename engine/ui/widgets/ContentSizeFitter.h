#pragma once
// Sizes its own rect to the min or preferred size of its content (a text's
// measured size, a layout group's children) along each axis it is asked to.
#include "engine/core/Component.h"
#include "engine/ui/widgets/LayoutInterfaces.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m) {
        fit_[0] = m;
        SetDirty();
    }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m) {
        fit_[1] = m;
        SetDirty();
    }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDirty();
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
