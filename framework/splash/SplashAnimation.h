#pragma once
// Attached to the splash's animation state: when the animator leaves it, the
// splash counts its animation as complete.
#include "engine/anim/StateMachineBehaviour.h"

namespace Corvane::Framework::Runtime::Splash {

class SplashAnimation : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace Corvane::Framework::Runtime::Splash
