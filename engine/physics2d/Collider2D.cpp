/*
 * Registers enabled colliders with Physics2D and answers point queries from a world shape built
 * anew on each call.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {
uint64_t gNextSerial = 1;
}

Collider2D::Collider2D() : serial_(gNextSerial++) {}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return WorldShape().Contains(worldPoint);
}

Vector2 Collider2D::ClosestPoint(Vector2 worldPoint) const {
    return WorldShape().ClosestPoint(worldPoint);
}

// The offset is added before the transform, so it turns and scales with the object.
Vector2 Collider2D::ToWorld(Vector2 local) const {
    return transform()->TransformPoint(Vector3(local + offset_)).xy();
}

void Collider2D::OnEnable() {
    Physics2D::AddCollider(this);
}

// Contacts that were still entered get their exit calls inside this call.
void Collider2D::OnDisable() {
    Physics2D::RemoveCollider(this);
}

}  // namespace engine
