/*
 * Moves a point by a spring force with no time step, so its speed depends on how often OnUpdate is
 * called.
 */
#include "framework/utilities/motion/Spring.h"

#include "engine/core/Log.h"

namespace Halvoran {

Spring::Spring(float x, float y, float k, float d, float m)
    : mSpringConstant(k), mDampingConstant(d), mRestPos(x, y), mTempPos(x, y), mSelfPos(x, y) {
    // A massless spring would divide by zero on its first step.
    if (m > 0)
        mMass = m;
    else
        engine::Log::Error("Spring: mass must be above 0, keeping 1");
}

void Spring::OnUpdate() {
    engine::Vector2 force = (mTempPos - mRestPos) * -mSpringConstant;
    // With k 0.2, d 0.92, m 1, at rest 10 from the rest position: force -2, velocity -1.84, new
    // offset 8.16.
    mVelocity = (mVelocity + force / mMass) * mDampingConstant;
    mTempPos = mTempPos + mVelocity;
}

void Spring::OnReleased() {
    engine::Vector2 d = mRestPos - mSelfPos;
    if (d.x * d.x + d.y * d.y >= 1e-10f) mRestPos = mSelfPos;
}

}  // namespace Halvoran
