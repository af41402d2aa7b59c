#pragma once
// The one walk over a sorted canvas that drawing and raycasting share: it
// visits the graphics in drawing order with their local-to-screen map, the
// canvas groups' alpha and raycast blocking, and the masks' clip, skipping
// inactive objects, disabled graphics and nested canvases that sort on their own.
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

struct CanvasWalkState {
    Affine2D localToScreen;  // rect-local units to screen pixels, y up
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // screen pixels, y up
    Rect rect;  // the graphic's rect in local units
};

class CanvasWalker {
public:
    using Visit = std::function<void(Graphic&, const CanvasWalkState&)>;
    static void Walk(Canvas& canvas, const Visit& visit);
    // Brings every active rect under a root canvas up to date, parents first, and
    // applies the selectables' state tints under the canvas groups above them.
    static void UpdateLayout(Canvas& root);

private:
    struct Frame {
        Affine2D world;  // parent's local-to-world
        float alpha = 1;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
    };
    static void Bring(RectTransform& rt, const RectTransform* parent);
    static Frame Enter(GameObject& go, RectTransform* rt, const RectTransform* parentRect,
                       const Frame& parent, const Affine2D& worldToScreen, CanvasWalkState& state);
    static void Visit_(GameObject& go, const RectTransform* parentRect, const Frame& parent,
                       const Affine2D& worldToScreen, const Visit& visit);
};

}  // namespace engine
