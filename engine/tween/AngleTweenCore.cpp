/*
 * Turns an angle from wherever it stands when the tween starts. Startup reads the getter and fixes
 * the change once, then Apply sends start plus change times progress to the setter.
 */
#include "engine/tween/AngleTweenCore.h"

#include <cmath>

namespace engine {

AngleTweenCore::AngleTweenCore(std::function<float()> getter, std::function<void(float)> setter, float end,
                               float seconds, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(end), mode_(mode) {
    duration = seconds;
}

float AngleTweenCore::ShortestTurn(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // From 350 to 10 the difference is -340, which becomes 20. Exactly 180 or -180 keeps its sign.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void AngleTweenCore::Startup() {
    start_ = getter_ ? getter_() : 0.0f;
    if (relative || mode_ == RotateMode::LocalAxisAdd)
        change_ = endArg_;
    else if (mode_ == RotateMode::Fast)
        change_ = ShortestTurn(endArg_ - start_);
    else
        change_ = endArg_ - start_;
}

void AngleTweenCore::Apply(float progress, int loopIndex, bool) {
    if (!setter_) return;
    float base = start_;
    // With a change of 90, loop 2 begins 180 past the start.
    if (loopType == LoopType::Incremental) base += change_ * static_cast<float>(loopIndex);
    setter_(base + change_ * progress);
}

}  // namespace engine
