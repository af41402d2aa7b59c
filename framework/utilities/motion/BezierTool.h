#pragma once
// Curve evaluation for objects that fly along a bend: a quadratic Bezier
// through one control point, and a cubic Hermite with a tangent at each end.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Halvoran {

class BezierTool : public engine::Component {
public:
    // u²·start + 2ut·tanPoint + t²·end, with u = 1 − t.
    static engine::Vector3 Bezier(engine::Vector3 start, engine::Vector3 end, engine::Vector3 tanPoint,
                                  float t);
    // Leaves `start` along tanPoint1 and arrives at `end` along tanPoint2.
    static engine::Vector3 Interpolate(engine::Vector3 start, engine::Vector3 end, engine::Vector3 tanPoint1,
                                       engine::Vector3 tanPoint2, float t);
};

}  // namespace Halvoran
