#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on
// its object or above it; without one it is static. Its shape is read through
// the transform chain at every physics step, so it follows its hierarchy.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Shape2D.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }
    // In the collider's local space, before its transform.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }

    Rigidbody2D* attachedRigidbody() const;
    // The shape in world space now.
    virtual Shape2D WorldShape() const = 0;
    Rect bounds() const { return WorldShape().bounds; }
    bool OverlapPoint(Vector2 worldPoint) const;
    // The world point itself when the shape holds it, else the nearest point on the shape's edge.
    Vector2 ClosestPoint(Vector2 worldPoint) const;
    // Creation order; contacts are reported in this order.
    uint64_t serial() const { return serial_; }

protected:
    Vector2 ToWorld(Vector2 local) const;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTrigger_ = false;
    Vector2 offset_{};
    uint64_t serial_;
};

}  // namespace engine
