#pragma once
// Shows the splash canvas with its animation from the moment the start scene
// wakes, and hides it once both a hide was asked for and the animation ended.
#include <functional>

#include "engine/core/Signal.h"
#include "framework/core/CorvaneFrameworkComponent.h"

namespace engine {
class Canvas;
}

namespace Corvane::Framework::Runtime::Splash {

class SplashComponent : public CorvaneFrameworkComponent {
public:
    engine::Canvas* m_Canvas = nullptr;
    engine::Signal<> m_OnHide;
    bool m_IsAnimationComplete = false;
    bool m_IsCallHide = false;
    bool IsHide = false;

    void HideSplash();
    void AnimationComplete();
    void AddHideEvent(std::function<void()> action);

protected:
    void Awake() override;

private:
    void ReallyHide();
};

}  // namespace Corvane::Framework::Runtime::Splash
