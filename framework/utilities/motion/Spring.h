#pragma once
// A damped spring in 2D stepped once per call: the current position is pulled
// towards the rest position, the velocity damped each step.
#include "engine/core/Math.h"

namespace Halvoran {

class Spring {
public:
    // Rest, current and own position all (x, y); k the spring constant, d the damping, m the mass.
    Spring(float x, float y, float k, float d, float m);

    // One step: force, velocity, position.
    void OnUpdate();
    void SetRestPos(float x, float y) { mRestPos = {x, y}; }
    // Lets go: the rest position returns to the spring's own position.
    void OnReleased();

    float mMass = 1;
    float mSpringConstant = 0.2f;
    float mDampingConstant = 0.92f;
    engine::Vector2 mRestPos;
    engine::Vector2 mVelocity;
    float mAcceleration = 0;  // kept for the authored data; the motion does not use it
    float mForce = 0;         // likewise
    engine::Vector2 mTempPos;
    engine::Vector2 mSelfPos;
};

}  // namespace Halvoran
