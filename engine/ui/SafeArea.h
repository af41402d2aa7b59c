#pragma once
// Insets its RectTransform to the screen's safe area (notches, rounded
// corners) by anchoring it to the safe area's share of the screen. The object
// should fill its canvas; it follows safe-area and screen changes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class SafeArea : public Component {
public:
    // Sets `rect`'s anchors to the safe area's fraction of the screen and zeroes its offsets.
    static void Apply(RectTransform* rect);
    static void Apply(RectTransform* rect, Rect safeArea, int screenWidth, int screenHeight);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Rect applied_{-1, -1, -1, -1};
    int w_ = 0, h_ = 0;
};

}  // namespace engine
