/*
 * Both curves are weighted sums of their inputs; t is not clamped, so values outside 0..1 run on
 * past the ends.
 */
#include "framework/utilities/motion/BezierTool.h"

namespace Halvoran {

using engine::Vector3;

Vector3 BezierTool::Bezier(Vector3 start, Vector3 end, Vector3 tanPoint, float t) {
    float u = 1 - t;
    // Blends start with tanPoint and tanPoint with end, then blends the two results; at t = 0.5
    // the weights are 0.25, 0.5 and 0.25.
    return (start * u + tanPoint * t) * u + (tanPoint * u + end * t) * t;
}

Vector3 BezierTool::Interpolate(Vector3 start, Vector3 end, Vector3 tanPoint1, Vector3 tanPoint2, float t) {
    float t2 = t * t, t3 = t2 * t;
    // At t = 0 only start has a weight, at t = 1 only end, so the curve meets both points exactly.
    return start * (2 * t3 - 3 * t2 + 1) + tanPoint1 * (t3 - 2 * t2 + t) + end * (-2 * t3 + 3 * t2) +
           tanPoint2 * (t3 - t2);
}

}  // namespace Halvoran
