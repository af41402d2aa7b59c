/*
 * Shows a process icon that alternates between two pictures. StartAni chooses pictures, sound and
 * animator speed for the kind of process, shows the first picture and restarts the animator. From
 * then on the animation's ChangeIcon event steps the index and redraws.
 */
#include "game/mainui/ChangeIconAni.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/resources/ResMgr.h"
#include "game/common/UiPost.h"
#include "game/mainui/ProcessPara.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

// Kinds without a case keep the Eat pictures, the starting sound and speed 0.45. Sacrifice
// replaces only pictures and speed, so it plays that same sound. FindSect, for example, yields
// Pro_FindSect0 and Pro_FindSect1.
void ChangeIconAni::StartAni(ProcessAniType type) {
    icons.clear();
    curIndex = 0;
    std::string name = "Eat";
    int sound = LibSounds::BoYiDuTiao;
    float speed = 0.45f;
    switch (type) {
        case ProcessAniType::FindSect:
            name = "FindSect";
            sound = LibSounds::FindSect;
            speed = 0.25f;
            break;
        case ProcessAniType::LearnBook:
            name = "LearnBook";
            sound = LibSounds::ZiYanXinFa;
            speed = 0.25f;
            break;
        case ProcessAniType::Sacrifice:
            name = "Sacrifice";
            speed = 0.25f;
            break;
        default:
            break;
    }
    icons = {"Pro_" + name + "0", "Pro_" + name + "1"};
    PlaySound(sound);
    ShowFrame();
    engine::Animator* animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetSpeed(speed);
    // From the start of the controller's first state, whatever ran before.
    const auto& controller = animator->controller();
    // A controller without layers or states has nothing to play, and front() on an empty list
    // would be undefined.
    if (!controller || controller->layers.empty() || controller->layers.front().states.empty()) return;
    const auto& layer = controller->layers.front();
    animator->Play(layer.defaultState.empty() ? layer.states.front().name : layer.defaultState, 0, 0);
}

void ChangeIconAni::ChangeIcon() {
    if (icons.empty()) return;
    // With two pictures the index runs 0, 1, 0. StartAni must have filled the list, or the call
    // does nothing.
    curIndex = (curIndex + 1) % static_cast<int>(icons.size());
    ShowFrame();
}

// The result tells the caller whether the event was handled here.
bool ChangeIconAni::OnAnimationEvent(const std::string& function, const engine::AnimationEventArg&) {
    if (function != "ChangeIcon") return false;
    ChangeIcon();
    return true;
}

void ChangeIconAni::ShowFrame() {
    engine::Image* image = gameObject()->GetComponent<engine::Image>();
    if (!image || icons.empty()) return;
    ResMgr::Instance()->SetSpriteHelp(image, icons[static_cast<std::size_t>(curIndex)]);
}

}  // namespace Halvoran
