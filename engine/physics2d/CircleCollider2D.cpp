/*
 * Builds the circle's world-space shape.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
    Vector3 s = transform()->lossyScale();
    // Mirrored axes count by magnitude: a scale of (-3, 2) gives 3, not 2.
    float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    return Shape2D::Circle(ToWorld({0, 0}), radius_ * scale);
}

}  // namespace engine
