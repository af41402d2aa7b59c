#pragma once
// The 2D physics step, run in the frame loop's FixedStep phase after the
// components' FixedUpdate: bodies are integrated, then overlapping colliders
// are found and trigger enter, stay and exit are sent, in collider creation
// order. A pair counts when one of its colliders is a trigger, the two do not
// share a body, and at least one belongs to a dynamic or kinematic body.
// A collider disabled or destroyed while touching sends exit at once.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class Physics2D {
public:
    static Vector2 gravity();
    static void SetGravity(Vector2 g);

    // The first collider taking part in the simulation that contains the point, or null.
    static Collider2D* OverlapPoint(Vector2 worldPoint);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
    // Whether the two have a current trigger contact.
    static bool IsTouching(const Collider2D& a, const Collider2D& b);
    static int contactCount();

    // One physics step of `dt` seconds (the frame loop runs it with the fixed delta).
    static void Simulate(float dt);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    static void AddCollider(Collider2D* c);
    static void RemoveCollider(Collider2D* c);
    static void AddBody(Rigidbody2D* b);
};

}  // namespace engine
