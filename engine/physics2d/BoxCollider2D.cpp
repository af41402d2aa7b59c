/*
 * Passes each corner through ToWorld, so the box turns, stretches and shifts with its object.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
    float hx = size_.x / 2, hy = size_.y / 2;
    return Shape2D::Polygons(
        {{ToWorld({-hx, -hy}), ToWorld({hx, -hy}), ToWorld({hx, hy}), ToWorld({-hx, hy})}});
}

}  // namespace engine
