#pragma once
// The 2D physics step, run in the frame loop's FixedStep phase after the
// components' FixedUpdate: bodies are integrated, then overlapping colliders
// are found and enter, stay and exit are sent, in collider creation order.
// Two colliders sharing a body never count. A trigger pair (one of them a
// trigger) counts when at least one belongs to a dynamic or kinematic body and
// goes to ITriggerReceiver2D; a solid pair (neither a trigger) counts when at
// least one belongs to a dynamic body and goes to ICollisionReceiver2D with a
// contact point. Bodies are not pushed apart: contacts are reported only.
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
    // Whether the two have a current contact, trigger or solid.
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
