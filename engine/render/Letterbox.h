#pragma once
// Fitting the logical screen into a window of another shape: the largest
// centred rectangle of the screen's aspect, with bars on the spare sides, and
// the mapping of window points back to logical screen pixels.
#include "engine/core/Math.h"

namespace engine {

class Letterbox {
public:
    Letterbox(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

    // Where the screen is shown, in window coordinates.
    Rect viewport() const { return viewport_; }
    float scale() const { return scale_; }
    // A window point in logical screen pixels (y down); may lie outside the screen over a bar.
    Vector2 ToScreen(Vector2 windowPoint) const;
    bool InsideScreen(Vector2 windowPoint) const;

private:
    Rect viewport_;
    float scale_ = 1;
    int screenWidth_, screenHeight_;
};

}  // namespace engine
