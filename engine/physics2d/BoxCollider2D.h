#pragma once
// A rectangle collider centred on its offset.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = {s.x < 0 ? -s.x : s.x, s.y < 0 ? -s.y : s.y}; }
    Shape2D WorldShape() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
