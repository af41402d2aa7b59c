#pragma once
// A tween of an angle about z in degrees, which reads its end by a RotateMode.
#include <functional>

#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class AngleTweenCore : public TweenCore {
public:
    AngleTweenCore(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds,
                   RotateMode mode);
    // The difference folded into [-180, 180]: the shortest way round.
    static float ShortestTurn(float degrees);

protected:
    void Startup() override;
    void Apply(float progress, int loopIndex, bool callbacks) override;

private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float endArg_;
    RotateMode mode_;
    float start_ = 0;
    float change_ = 0;
};

}  // namespace engine
