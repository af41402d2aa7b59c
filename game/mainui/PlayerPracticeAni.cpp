/*
 * Drives the running figure through two independent motions: an Animator plays the run, while an
 * endless tween sequence tilts the transform from side to side. Init has to come first, since the
 * other animator methods do nothing until it has found the Animator. OnDisable stores the animator
 * state and its time in stateInfo and curTime, and OnEnable plays from there.
 */
#include "game/mainui/PlayerPracticeAni.h"

#include <any>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Detached.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiPost.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

// The wait can outlast the figure, so the animator is held by Ref and looked up again after the
// delay instead of being kept as a raw pointer.
engine::Detached ResetSpeedLater(engine::Ref<engine::Animator> animator, float dura) {
    co_await engine::Delay(dura);
    if (engine::Animator* a = animator.Get()) a->SetSpeed(1);
}

}  // namespace

std::string PlayerPracticeAni::SpriteName(int sex, int headSymbol) {
    return "RunCharacter_" + std::to_string(sex) + "_" + std::to_string(headSymbol);
}

// Without a player the picture is left as it is and an error is logged, but the animator and the
// sway are still set up.
void PlayerPracticeAni::Init() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    engine::Image* image = gameObject()->GetComponent<engine::Image>();
    if (!player) {
        engine::Log::Error("PlayerPracticeAni: no player to draw");
    } else if (image) {
        ResMgr::Instance()->SetSpriteHelp(
            image, SpriteName(static_cast<int>(player->CharacterSex()), player->HeadSymbol()));
    }
    moveAnimator = gameObject()->GetComponent<engine::Animator>();

    engine::Transform* t = transform();
    // Kill finds the earlier sway by its target, which is why the sequence below is tagged with
    // SetTarget(t). The angle is then zeroed so the new sway starts upright.
    engine::Tween::Kill(t);
    t->SetLocalEulerZ(0);
    // One loop swings to 10 degrees in 0.4 s and to -10 in another 0.4 s, so it repeats every 0.8
    // s.
    engine::Tween::Sequence()
        .Append(engine::DOLocalRotate(t, kSwayDegrees, kSwaySeconds).SetEase(engine::Ease::Linear))
        .Append(engine::DOLocalRotate(t, -kSwayDegrees, kSwaySeconds).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(t);

    if (moveAnimator) stateInfo = moveAnimator->GetCurrentAnimatorStateInfo(0);
    curTime = 0;
}

void PlayerPracticeAni::ClickChange(float dura) {
    if (!moveAnimator) return;
    moveAnimator->SetSpeed(kClickSpeed);
    ResetSpeedLater(engine::Ref<engine::Animator>(moveAnimator), dura);
}

void PlayerPracticeAni::ChangeSiblingIndex(int index) {
    gameObject()->SetSiblingIndex(index);
}

void PlayerPracticeAni::ShowMountainAni() {
    Post("MainWndMountainAni", std::any());
}

// False tells the caller that the event name was not handled here.
bool PlayerPracticeAni::OnAnimationEvent(const std::string& function, const engine::AnimationEventArg&) {
    if (function != "ShowMountainAni") return false;
    ShowMountainAni();
    return true;
}

void PlayerPracticeAni::OnDisable() {
    if (!moveAnimator) return;
    stateInfo = moveAnimator->GetCurrentAnimatorStateInfo(0);
    curTime = stateInfo.normalizedTime;
}

// An empty state name means no state has been stored yet, so there is nothing to resume.
void PlayerPracticeAni::OnEnable() {
    if (!moveAnimator || stateInfo.name.empty()) return;
    moveAnimator->Play(stateInfo.name, 0, curTime);
}

}  // namespace Halvoran
