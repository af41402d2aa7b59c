#pragma once
// The bow of the archery game and its string. The string is drawn with the form (a world line would lie
// under it): from one tip to the middle point where the arrow's nock sits, then to the other tip, so it
// follows the arrow while the bow is drawn and springs straight when the arrow is loosed.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace Halvoran {

// A polyline through points in its own rect's units, drawn as part of the canvas.
class ArcheryLine : public engine::Graphic {
public:
    float width = 4;
    const std::vector<engine::Vector2>& Points() const { return points; }
    void SetPoints(std::vector<engine::Vector2> p) { points = std::move(p); }
    void Populate(engine::DrawList& out, const engine::GraphicDrawContext& ctx) const override;
    bool IsRaycastLocationValid(engine::Vector2) const override { return false; }

private:
    std::vector<engine::Vector2> points;
};

// Hooks for the bow's animation: the loosing frame shoots, the last frame lets the next shot come.
class Bow : public UIRoot {
public:
    void Start() override;
    void Shoot();
    void ResetShoot();

private:
    engine::Animator* animator = nullptr;
};

// The string: after every frame's updates its line runs through the start tip, the control point and the
// end tip.
class BowLine : public UIRoot {
public:
    static constexpr int kCurvePoints = 100;

    ArcheryLine* curLine = nullptr;
    engine::RectTransform* controlPoint = nullptr;
    engine::RectTransform* StartTrans = nullptr;
    engine::RectTransform* EndTrans = nullptr;

    // Finds "ControlPoint", "Start" and "End" below the string and adds its line; false (logged) when a
    // piece is missing.
    bool Init();
    void LateUpdate() override;
    void SetPolyLine();
    // The string as a quadratic curve through the control point instead of two straight pieces.
    void SetLine();
    // Point t of the quadratic curve from a through control c to b.
    static engine::Vector2 Bezier(engine::Vector2 a, engine::Vector2 c, engine::Vector2 b, float t);

private:
    engine::Vector2 Local(engine::RectTransform* piece) const;
};

}  // namespace Halvoran
