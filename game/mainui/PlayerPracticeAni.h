#pragma once
// The running figure of the player on the main window: its picture follows the player's sex and
// portrait, it sways as it runs, and its run continues where it stopped when it is shown again.
#include <string>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace Halvoran {

class PlayerPracticeAni : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static constexpr float kSwayDegrees = 10;
    static constexpr float kSwaySeconds = 0.4f;
    static constexpr float kClickSpeed = 3.5f;

    engine::Animator* moveAnimator = nullptr;
    engine::AnimatorStateInfo stateInfo;
    float curTime = 0;

    // Picture, animator and the endless sway; a second call restarts the sway instead of adding one.
    void Init();
    // Runs the figure faster for `dura` seconds.
    void ClickChange(float dura);
    void ChangeSiblingIndex(int index);
    // Asks the main window to change its mountains; meant to be fired by the run animation.
    void ShowMountainAni();

    // The run animation fires "ShowMountainAni".
    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override;
    void OnEnable() override;
    void OnDisable() override;

    // "RunCharacter_" + sex + "_" + portrait.
    static std::string SpriteName(int sex, int headSymbol);
};

}  // namespace Halvoran
