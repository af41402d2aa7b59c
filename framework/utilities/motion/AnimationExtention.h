#pragma once
// Scrubs an animation by a value: jumps the animator's state to a normalized
// time and holds the pose there (a slider drives it in the tools scenes).
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Slider;
}  // namespace engine

namespace Halvoran {

class AnimationExtention : public engine::Component {
public:
    // Jumps the current state of layer 0 to `time` (0..1) and stops it there.
    void SetAniNormalizedTime(float time);
    // Jumps the state recorded in stateInfo to the slider's value (the argument is not used).
    void OnSliderValueChange(float i);

    engine::Ref<engine::Animator> Animator;
    engine::AnimatorStateInfo stateInfo;
    engine::Ref<engine::Slider> Slider;
};

}  // namespace Halvoran
