/*
 * Plays a swing of two strokes and reports its end. Init has to come before Show: it binds and
 * poses the strokes and clears the finished flags. Show starts the first stroke and schedules the
 * second; the part on each stroke sets its flag when its animation ends, and Update posts the
 * messages once both are set. The static flags are the only link back, so a part needs no pointer
 * to its effect.
 */
#include "game/cloudgame/CloudGameDaoGuangEffect.h"

#include <any>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/LibSounds.h"
#include "game/common/BagCommon.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

struct StrokePose {
    engine::Vector3 scale;
    float rotation;
};

// Per variant: stroke 0, then stroke 1 (rotations in degrees about the screen axis).
constexpr std::array<std::array<StrokePose, 2>, CloudGameDaoGuangEffect::kVariants> kPoses = {{
    {{{{5, 5, 0}, 0}, {{5, 10, 0}, 90}}},
    {{{{5, 5, 0}, 180}, {{5, 10, 0}, -90}}},
    {{{{5, 10, 0}, -20}, {{10, 5, 0}, -60}}},
}};

// A missing stroke is logged and returned as null; Init, Pose and ShowStroke each skip a null
// stroke.
engine::GameObject* Stroke(engine::GameObject* root, const char* name) {
    engine::GameObject* stroke = root->Find(name);
    if (!stroke) engine::Log::Error(std::string("CloudGameDaoGuangEffect: no stroke \"") + name + "\"");
    return stroke;
}

void Pose(engine::GameObject* stroke, const StrokePose& pose) {
    if (!stroke) return;
    engine::Transform* t = stroke->transform();
    t->SetLocalScale(pose.scale);
    t->SetLocalEulerZ(pose.rotation);
}

}  // namespace

void CloudGameDaoGuangEffect::Init(int variant) {
    id = variant;
    daoGuang_0 = Stroke(gameObject(), kStroke0);
    daoGuang_1 = Stroke(gameObject(), kStroke1);
    for (auto [stroke, name] : {std::pair{daoGuang_0, kStroke0}, std::pair{daoGuang_1, kStroke1}}) {
        if (!stroke) continue;
        // PlayOverCallBack tells the strokes apart by object name alone, so the names must be
        // exactly these constants.
        stroke->SetName(name);
        GetOrAddComponect<CloudGameDaoGuangEffectPart>(stroke);
    }
    isShow = false;
    dg_0PlayOver = false;
    dg_1PlayOver = false;
    // A second stroke still waiting from an earlier Show would otherwise appear in the middle of
    // the new swing.
    secondStroke_.Kill();
    engine::RectTransform::Of(gameObject())
        ->SetAnchoredPosition({engine::Random::Range(-250.0f, 250.0f), engine::Random::Range(0.0f, 350.0f)});
    // Tested before the casts below, where -1 would turn into a huge index. The random place is
    // already set by then, so it applies to an unknown variant too.
    if (variant < 0 || variant >= kVariants) return;
    Pose(daoGuang_0, kPoses[static_cast<size_t>(variant)][0]);
    Pose(daoGuang_1, kPoses[static_cast<size_t>(variant)][1]);
}

void CloudGameDaoGuangEffect::Show() {
    isShow = true;
    if (id < 0 || id >= kVariants) return;
    ShowStroke(daoGuang_0);
    BagCommon::PlaySound(LibSounds::DaoGuang);
    // The effect may be destroyed during the delay; the callback then gets null from the reference
    // instead of using a dangling pointer.
    engine::Ref<CloudGameDaoGuangEffect> self(this);
    // The second stroke follows scaled game time.
    secondStroke_ = engine::DOVirtual::DelayedCall(
        kSecondStrokeDelay,
        [self] {
            if (CloudGameDaoGuangEffect* effect = self.Get()) effect->ShowStroke(effect->daoGuang_1);
        },
        false);
}

void CloudGameDaoGuangEffect::ShowStroke(engine::GameObject* stroke) {
    if (!stroke) return;
    // Showing a stroke starts its animation from the beginning.
    stroke->SetActive(false);
    stroke->SetActive(true);
}

void CloudGameDaoGuangEffect::Update() {
    if (!isShow || !dg_0PlayOver || !dg_1PlayOver) return;
    // Cleared before posting, so the messages go out once per Show, and a handler that shows this
    // effect again does not have its new isShow overwritten.
    isShow = false;
    BagCommon::Post(kSwingMessage, std::any(false));
    // Posted last, since the receiver may reuse the effect from here on. The value is held as a
    // CloudGameDaoGuangEffect pointer, and std::any gives it back only as that exact type.
    BagCommon::Post(kReturnMessage, std::any(this));
}

void CloudGameDaoGuangEffectPart::PlayOverCallBack() {
    engine::Log::Debug("播放结束");
    const std::string& name = gameObject()->name();
    if (name == CloudGameDaoGuangEffect::kStroke0) CloudGameDaoGuangEffect::dg_0PlayOver = true;
    if (name == CloudGameDaoGuangEffect::kStroke1) CloudGameDaoGuangEffect::dg_1PlayOver = true;
    gameObject()->SetActive(false);
}

bool CloudGameDaoGuangEffectPart::OnAnimationEvent(const std::string& function,
                                                   const engine::AnimationEventArg&) {
    // Other events are reported as not handled; the text must match the function name set in the
    // animation.
    if (function != "PlayOverCallBack") return false;
    PlayOverCallBack();
    return true;
}

}  // namespace Halvoran
