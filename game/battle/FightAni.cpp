#include "game/battle/FightAni.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Halvoran {
namespace {

engine::Image* ChildImage(engine::GameObject* root, const char* name) {
    engine::GameObject* child = root->Find(name);
    auto* img = child ? child->GetComponent<engine::Image>() : nullptr;
    if (!img) engine::Log::Error(std::string("FightAni: no image \"") + name + "\"");
    return img;
}

engine::Vector2 PosOf(engine::Image* img) {
    return img ? img->rectTransform()->anchoredPosition() : engine::Vector2{};
}

void Place(engine::Image* img, engine::Vector2 at) {
    if (img) img->rectTransform()->SetAnchoredPosition(at);
}

void Upright(engine::Image* img) {
    if (img) img->rectTransform()->SetLocalEulerZ(0);
}

}  // namespace

void FightAni::Init() {
    backCloud = ChildImage(gameObject(), "CloudBack");
    frontCloud = ChildImage(gameObject(), "CloudFront");
    imgPlayer = ChildImage(gameObject(), "Player");
    imgMonster = ChildImage(gameObject(), "Monster");
    playerPrePosition = PosOf(imgPlayer);
    monsterPrePosition = PosOf(imgMonster);
    bCloudPrePosition = PosOf(backCloud);
    fCloudPrePosition = PosOf(frontCloud);
}

void FightAni::StartAni() {
    for (engine::Image* cloud : {backCloud, frontCloud})
        if (cloud) cloud->SetColor(engine::Color::White());
    ResetPosition();
    CloudAni();
}

void FightAni::ResetPosition() {
    Place(imgPlayer, playerPrePosition);
    Place(imgMonster, monsterPrePosition);
    Place(backCloud, bCloudPrePosition);
    Place(frontCloud, fCloudPrePosition);
}

void FightAni::CloudAni() {
    auto shake = [](engine::Image* cloud) {
        if (!cloud) return engine::Tweener();
        return engine::DOShakePosition(cloud->rectTransform(), kCloudShakeSeconds, kCloudShakeStrength, 10,
                                       90, true)
            .SetEase(engine::Ease::Linear);
    };
    backCloudTween = shake(backCloud);
    frontCloudTween = shake(frontCloud);
}

void FightAni::HideCloud() {
    for (engine::Image* cloud : {backCloud, frontCloud})
        if (cloud) engine::DOFade(cloud, 0, kCloudFadeSeconds);
}

void FightAni::Turn(engine::Image* img, float low, float high, engine::Tweener& first,
                    engine::Tweener& second) {
    if (!img) return;
    engine::Ref<FightAni> self(this);
    engine::RectTransform* rt = img->rectTransform();
    engine::Tweener* follow = &second;
    first = engine::DOLocalRotate(rt, engine::Random::Range(low, high), kTurnSeconds)
                .OnComplete([self, rt, low, high, follow] {
                    if (!self.Get()) return;
                    *follow = engine::DOLocalRotate(rt, engine::Random::Range(low, high), kTurnSeconds);
                });
}

void FightAni::RotateAni() {
    Turn(imgPlayer, kPlayerLow, kPlayerHigh, playerTween_0, playerTween_1);
    Turn(imgMonster, kMonsterLow, kMonsterHigh, monsterTween_0, monsterTween_1);
}

void FightAni::EndAni(bool isWin, std::function<void(engine::RectTransform*)> ac) {
    for (engine::Tweener* t : {&backCloudTween, &frontCloudTween, &playerTween_0, &monsterTween_0,
                               &playerTween_1, &monsterTween_1})
        t->Kill();
    HideCloud();
    Upright(imgPlayer);
    Upright(imgMonster);
    engine::Image* winner = isWin ? imgPlayer : imgMonster;
    engine::Image* loser = isWin ? imgMonster : imgPlayer;
    if (!winner || !loser) {
        if (ac) ac(winner ? winner->rectTransform() : nullptr);
        return;
    }
    // The winner steps in, the loser spins away: up and out towards its own side.
    const float side = isWin ? 1.0f : -1.0f;
    engine::DOAnchorPosX(winner->rectTransform(), isWin ? 205.0f : -104.0f, 0.1f)
        .SetEase(engine::Ease::Linear);
    engine::RectTransform* winnerRt = winner->rectTransform();
    engine::RectTransform* loserRt = loser->rectTransform();
    engine::Ref<FightAni> self(this);
    engine::DOLocalRotate(loserRt, -300.0f * side, kSpinSeconds, engine::RotateMode::Fast)
        .OnComplete([self, winnerRt, ac = std::move(ac)] {
            if (self.Get() && ac) ac(winnerRt);
        });
    engine::DOAnchorPos(loserRt, {408.0f * side, 550.0f}, 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, loserRt, side] {
            if (self.Get())
                engine::DOAnchorPos(loserRt, {1125.0f * side, 890.0f}, 0.05f).SetEase(engine::Ease::Linear);
        });
}

}  // namespace Halvoran
