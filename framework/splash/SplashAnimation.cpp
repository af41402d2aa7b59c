/*
 * Passes the end of the animation state on to the splash component, looked up at that moment;
 * without one, only the base class behaviour runs.
 */
#include "framework/splash/SplashAnimation.h"

#include "framework/splash/SplashComponent.h"

namespace Corvane::Framework::Runtime::Splash {

void SplashAnimation::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                  int layer) {
    engine::StateMachineBehaviour::OnStateExit(animator, state, layer);
    if (auto* splash = CorvaneFrameworkComponent::GetFrameworkComponent<SplashComponent>())
        splash->AnimationComplete();
}

}  // namespace Corvane::Framework::Runtime::Splash
