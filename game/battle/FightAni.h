#pragma once
// The little scene of the monster fight: the player's portrait and the monster sway against each other
// inside two drifting clouds while a bout runs; at the end the loser spins off the screen and the winner's
// image goes to the ending's action.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class FightAni : public UIRoot {
public:
    static constexpr float kCloudShakeSeconds = 6;
    static constexpr float kCloudShakeStrength = 50;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kPlayerLow = -20, kPlayerHigh = 35;
    static constexpr float kMonsterLow = -35, kMonsterHigh = 20;
    static constexpr float kCloudFadeSeconds = 0.5f;
    static constexpr float kSpinSeconds = 0.55f;

    engine::Image* backCloud = nullptr;
    engine::Image* frontCloud = nullptr;
    engine::Image* imgPlayer = nullptr;
    engine::Image* imgMonster = nullptr;
    engine::Vector2 playerPrePosition{}, monsterPrePosition{}, bCloudPrePosition{}, fCloudPrePosition{};
    engine::Tweener backCloudTween, frontCloudTween, playerTween_0, monsterTween_0, playerTween_1,
        monsterTween_1;

    void Init();
    void StartAni();
    void ResetPosition();
    void CloudAni();
    void HideCloud();
    void RotateAni();
    void EndAni(bool isWin, std::function<void(engine::RectTransform*)> ac);

private:
    void Turn(engine::Image* img, float low, float high, engine::Tweener& first, engine::Tweener& second);
};

}  // namespace Halvoran
