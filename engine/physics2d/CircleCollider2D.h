#pragma once
// A circle collider. Under a non-uniform scale it stays round, sized by the larger axis.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r < 0 ? -r : r; }
    Shape2D WorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
