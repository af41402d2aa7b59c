#pragma once
// Conversions between screen points (pixels, y up from the bottom-left) and
// rect transforms. A null camera means a screen-space overlay canvas.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
    // Rounds a point to whole screen pixels under the rect's canvas.
    static Vector2 PixelAdjustPoint(Vector2 point, const RectTransform* rect);

    // The screen point at the centre of a rect, through its canvas's camera (what a script click aims at).
    static Vector2 ScreenCenter(const RectTransform* rect);
    // The camera a rect's canvas renders through, null for overlay or no canvas.
    static Camera* CameraFor(const RectTransform* rect);
};

}  // namespace engine
