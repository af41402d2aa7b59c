#pragma once
// Implemented by components that hear solid 2D contacts: two colliders, neither a trigger, touching
// while at least one belongs to a dynamic body. Delivered like trigger contacts (both objects, and the
// object of a collider's body when that is another one, disabled components too), and only here:
// trigger receivers never hear a solid contact.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One side's view of a solid contact.
struct Collision2D {
    Collider2D* collider = nullptr;     // the other side's collider
    Collider2D* ownCollider = nullptr;  // the collider of the side hearing it
    Rigidbody2D* rigidbody = nullptr;   // the other side's body, null for a static collider
    // Where the two touch, in world space; on exit, where they last touched.
    Vector2 point;
};

class ICollisionReceiver2D {
public:
    virtual ~ICollisionReceiver2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace engine
