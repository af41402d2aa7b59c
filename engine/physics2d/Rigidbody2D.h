#pragma once
// A 2D body moved by the physics step: dynamic bodies feel gravity, forces and
// drag; kinematic bodies move by their velocity only; static bodies stay. The
// step reads the transform's world position and writes it back, so a body that
// is moved by its parent or by hand goes on from where it is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force acts over the next step (scaled by its length and the mass); Impulse changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    // A body that is not simulated neither moves nor takes part in contacts.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on) { simulated_ = on; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Degrees per second, counter-clockwise.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float s) { gravityScale_ = s; }
    float mass() const { return mass_; }
    void SetMass(float m);
    // Resistance to torque; bodies do not derive it from their colliders.
    float inertia() const { return inertia_; }
    void SetInertia(float i);
    float drag() const { return drag_; }
    void SetDrag(float d) { drag_ = d > 0 ? d : 0; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d) { angularDrag_ = d > 0 ? d : 0; }

    // World position and z rotation, read from the transform.
    Vector2 position() const;
    float rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // One step of `dt` seconds (the physics step calls this).
    void Integrate(float dt, Vector2 gravity);

    uint64_t serial() const { return serial_; }

protected:
    void Awake() override;

private:
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    Vector2 velocity_{};
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    float inertia_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    Vector2 force_{};
    float torque_ = 0;
    uint64_t serial_;
};

}  // namespace engine
