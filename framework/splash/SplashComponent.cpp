/*
 * Hides the splash when two events have both happened, in either order: HideSplash was called and
 * the animation ended. Each sets its own flag and checks the other's, so the later one triggers
 * ReallyHide.
 */
#include "framework/splash/SplashComponent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Corvane::Framework::Runtime::Splash {

void SplashComponent::Awake() {
    CorvaneFrameworkComponent::Awake();
    m_Canvas = gameObject()->GetComponent<engine::Canvas>();
    if (auto* animator = gameObject()->GetComponent<engine::Animator>())
        animator->Play("SplashWithoutAnnouncement");
    if (m_Canvas) m_Canvas->SetEnabled(true);
}

void SplashComponent::HideSplash() {
    m_IsCallHide = true;
    if (m_IsAnimationComplete) ReallyHide();
}

void SplashComponent::AnimationComplete() {
    m_IsAnimationComplete = true;
    if (m_IsCallHide) ReallyHide();
}

void SplashComponent::AddHideEvent(std::function<void()> action) {
    if (!action) return;
    // After the hide the signal is not raised again, so a late action runs at once instead of
    // waiting forever.
    if (!IsHide)
        m_OnHide.AddListener(std::move(action));
    else
        action();
}

void SplashComponent::ReallyHide() {
    if (IsHide) return;  // hidden once; a late second trigger must not run the handlers again
    if (m_Canvas) m_Canvas->SetEnabled(false);
    if (m_OnHide.listenerCount() > 0) m_OnHide.Invoke();
    IsHide = true;
}

}  // namespace Corvane::Framework::Runtime::Splash
