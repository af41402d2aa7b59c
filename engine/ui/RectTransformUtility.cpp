/*
 * Maps points between screen pixels and a rect's local space by joining the camera's
 * world-to-screen matrix with the rect's local-to-world matrix, and inverting that product for the
 * way back. The world-point and containment queries both go through the local-point conversion, so
 * they fail in the same cases. Those queries take the camera from the caller, while pixel rounding
 * and the rect centre look it up through the canvas above the rect.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
Affine2D WorldToScreen(const Camera* cam) {
    return cam ? cam->WorldToScreenMatrix() : Affine2D::Identity();
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    if (!rect) return false;
    Affine2D toScreen = WorldToScreen(cam) * rect->LocalToWorld();
    // A rect scaled to zero on an axis has no unique local point for a screen point; localPoint is
    // left unwritten then.
    if (toScreen.Determinant() == 0) return false;
    localPoint = toScreen.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    worldPoint = rect->TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
}

Vector2 RectTransformUtility::PixelAdjustPoint(Vector2 point, const RectTransform* rect) {
    if (!rect) return point;
    Camera* cam = CameraFor(rect);
    Affine2D toScreen = WorldToScreen(cam) * rect->LocalToWorld();
    Vector2 s = toScreen.Apply(point);
    // Rounding is done in screen space and mapped back: a point landing at pixel 10.4 returns as
    // the local point that lands at 10.
    s = {std::round(s.x), std::round(s.y)};
    return toScreen.Inverse().Apply(s);
}

Camera* RectTransformUtility::CameraFor(const RectTransform* rect) {
    if (!rect || !rect->gameObject()) return nullptr;
    auto* canvas = rect->gameObject()->GetComponentInParent<Canvas>();
    return canvas ? canvas->EffectiveCamera() : nullptr;
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform* rect) {
    if (!rect) return {};
    Rect r = rect->rect();
    // x and y are the rect's lower corner, so x -50 with width 100 has its centre at 0.
    Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    return (WorldToScreen(CameraFor(rect)) * rect->LocalToWorld()).Apply(centre);
}

}  // namespace engine
