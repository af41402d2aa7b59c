#pragma once
// A power ball of the old master's bout: it fades in where it is placed, twinkles, and after three
// twinkles flies to its return point while fading out, then asks its owner to take it back.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class CloudGamePowerBall : public UIRoot {
public:
    static constexpr const char* kRoutineGroupPrefix = "CloudGamePowerBall";
    static constexpr const char* kReturnMessage = "MonsterFightPanelReturnPowerBallToPool";
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kLeaveSeconds = 0.5f;
    static constexpr int kTwinkles = 3;

    int id = 0;
    engine::Image* imgPowerBall = nullptr;
    bool isRetrun = false;
    engine::RectTransform* rect = nullptr;
    int shirnkTime = 0;
    // Where the ball flies when it leaves, in its parent's anchored space.
    engine::Vector2 aimReturnPos{};

    // Shows the ball at the anchored place and starts its twinkles (t seconds each, down to alpha a).
    void Init(float twinkleTime, float minAlpha, float x, float y, int ballId);

    // The ball's routine group, so each ball stops only its own twinkles.
    std::string RoutineGroup() const { return kRoutineGroupPrefix + std::to_string(id); }
    bool IsReturned() const { return isRetrun; }
    int Twinkles() const { return shirnkTime; }

private:
    static engine::Routine Twinkle(engine::Ref<CloudGamePowerBall> self, float t, float a);
    void Leave();
};

}  // namespace Halvoran
