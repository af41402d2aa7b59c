/*
 * Both entry points jump layer 0 to a normalized time through PlayState. SetAniNormalizedTime
 * takes the state now playing and leaves the speed at 0, so the pose holds; OnSliderValueChange
 * takes the stored stateInfo, which must be filled beforehand, and leaves the speed alone.
 */
#include "framework/utilities/motion/AnimationExtention.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Slider.h"

namespace Halvoran {
namespace {

void PlayState(engine::Animator& animator, const engine::AnimatorStateInfo& info, float normalizedTime) {
    // The name wins over the hash; with neither, nothing is played.
    if (!info.name.empty())
        animator.Play(info.name, 0, normalizedTime);
    else if (info.shortNameHash != 0)
        animator.Play(info.shortNameHash, 0, normalizedTime);
}

}  // namespace

void AnimationExtention::SetAniNormalizedTime(float time) {
    auto* animator = Animator.Get();
    if (!animator) return;
    animator->SetSpeed(1);
    PlayState(*animator, animator->GetCurrentAnimatorStateInfo(0), time);
    animator->SetSpeed(0);
}

void AnimationExtention::OnSliderValueChange(float) {
    auto* animator = Animator.Get();
    auto* slider = Slider.Get();
    if (!animator || !slider) return;
    PlayState(*animator, stateInfo, slider->value());
}

}  // namespace Halvoran
