/*
 * Holds a body's motion state and advances it one step at a time. Forces and torques gather in
 * force_ and torque_ until Integrate, called by Physics2D::Simulate, turns them into velocity,
 * moves the transform and clears them.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {
namespace {
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kMinMass = 0.0001f;
uint64_t gNextSerial = 1;
}  // namespace

Rigidbody2D::Rigidbody2D() : serial_(gNextSerial++) {}

void Rigidbody2D::Awake() {
    Physics2D::AddBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    // Otherwise a body made dynamic again later would resume its old motion.
    if (type == RigidbodyType2D::Static) {
        velocity_ = {};
        angularVelocity_ = 0;
    }
}

void Rigidbody2D::SetMass(float m) {
    // Written as a negation so that NaN is caught too. The mass is a divisor and must stay above
    // zero.
    if (!(m >= kMinMass)) {
        Log::Warning("Rigidbody2D " + gameObject()->GetPath() + ": mass " + std::to_string(m) +
                     " raised to " + std::to_string(kMinMass));
        m = kMinMass;
    }
    mass_ = m;
}

void Rigidbody2D::SetInertia(float i) {
    inertia_ = i >= kMinMass ? i : kMinMass;
}

Vector2 Rigidbody2D::position() const {
    return transform()->position().xy();
}
float Rigidbody2D::rotation() const {
    return transform()->eulerZ();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) return;  // only dynamic bodies answer to forces
    // An impulse of 10 on a mass of 2 adds 5 to the velocity.
    if (mode == ForceMode2D::Impulse)
        velocity_ += force / mass_;
    else
        force_ += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        angularVelocity_ += torque / inertia_ * kRadToDeg;
    else
        torque_ += torque;
}

void Rigidbody2D::Integrate(float dt, Vector2 gravity) {
    if (bodyType_ == RigidbodyType2D::Static) {
        // Dropped, so forces gathered earlier cannot act if the body becomes dynamic later.
        force_ = {};
        torque_ = 0;
        return;
    }
    if (bodyType_ == RigidbodyType2D::Dynamic) {
        // Velocity first, then position (semi-implicit Euler), drag as a per-step damping factor.
        velocity_ += (gravity * gravityScale_ + force_ / mass_) * dt;
        // The factor stays above 0 even for long steps, so drag slows the body without reversing
        // it: drag 1 and dt 0.25 keep 0.8 of the velocity.
        velocity_ = velocity_ * (1.0f / (1.0f + drag_ * dt));
        angularVelocity_ += torque_ / inertia_ * kRadToDeg * dt;
        angularVelocity_ *= 1.0f / (1.0f + angularDrag_ * dt);
    }
    // Kinematic bodies reach this too, discarding anything gathered while they were dynamic.
    force_ = {};
    torque_ = 0;
    Transform* t = transform();
    if (velocity_.x != 0 || velocity_.y != 0) {
        Vector3 p = t->position();
        t->SetPosition({p.x + velocity_.x * dt, p.y + velocity_.y * dt, p.z});
    }
    if (angularVelocity_ != 0) t->SetEulerZ(t->eulerZ() + angularVelocity_ * dt);
}

}  // namespace engine
