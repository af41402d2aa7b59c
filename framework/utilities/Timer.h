#pragma once
// The game's countdown: curTime runs from 0 up to maxTime, then the timer is finished and its finish
// callback runs. Skills, buffs and moving rewards use it for durations and cool-downs. Saves keep
// maxTime, curTime and isFinished; owners bind the callbacks again after a load.
#include <functional>
#include <memory>

#include "engine/core/Signal.h"

namespace engine {
class Routine;
}
namespace engine::save {
class Archive;
}

namespace Halvoran {

class Timer {
public:
    Timer() = default;  // for loading: no callbacks, nothing run
    explicit Timer(float max);
    Timer(const Timer& other);
    Timer& operator=(const Timer& other);

    float MaxTime() const { return maxTime; }
    void SetMaxTime(float value) { maxTime = value; }
    float CurTime() const { return curTime; }
    void SetCurTime(float value);
    bool IsFinished() const { return isFinished; }
    void SetIsFinished(bool value);

    void UpdateAsFinished(float deltaTime, std::function<void()> onFinish);
    void UpdateAsFinished(float deltaTime);
    // Starts over at once when the end is reached; the time beyond maxTime is dropped.
    void UpdateAsRepeat(float deltaTime, std::function<void()> onRepeat);
    void ResetTime();
    // Runs on by itself: waits interval / game speed seconds of game time, then advances by interval,
    // until the timer finishes. Ends early when the timer itself goes.
    void StartUpdateAsFinish(float interval, std::function<void()> finishAc);
    // Forever: at the end of each frame, UpdateAsRepeat by that frame's time. Start it on a host.
    engine::Routine StartUpdateAsRepeat(std::function<void()> finishAc);
    void SetFinish(std::function<void()> ac);
    void AddFinish(std::function<void()> ac);

    void Serialize(engine::save::Archive& ar);

    // Progress report: 0 at the start and at the end, else the share of time still to run.
    engine::Signal<float> OnCurTime;

private:
    float maxTime = 0;
    float curTime = 0;
    bool isFinished = false;
    engine::Signal<> finishAction;
    // Expires with this timer, so loops that outlive it stop instead of touching freed memory.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Halvoran
