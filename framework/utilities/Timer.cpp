#include "framework/utilities/Timer.h"

#include "engine/core/Time.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "engine/tasks/Detached.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Routine.h"
#include "framework/utilities/GameSpeed.h"

ENGINE_SAVE_REGISTER(Halvoran::Timer, "Timer")

namespace Halvoran {
namespace {

engine::Detached UpdateAsFinishLoop(Timer* timer, std::weak_ptr<const bool> alive, float interval,
                                    std::function<void()> finishAc) {
    // Game time counted at each frame's speed: a wait fixed by the speed at its start would keep a timer
    // slowed to a hundredth stalled long after the speed went up again.
    double played = 0;
    while (!alive.expired() && !timer->IsFinished()) {
        co_await engine::NextFrame();
        if (alive.expired()) co_return;
        played += engine::Time::deltaTime() * GameSpeed::Current();
        // Frame steps add up with a rounding error; an interval due at this frame comes at this frame.
        while (played >= interval - 1e-4 && !alive.expired() && !timer->IsFinished()) {
            played -= interval;
            timer->UpdateAsFinished(interval, finishAc);
        }
    }
}

}  // namespace

Timer::Timer(float max) : maxTime(max) {
    SetCurTime(0);
}

Timer::Timer(const Timer& other)
    : OnCurTime(other.OnCurTime),
      maxTime(other.maxTime),
      curTime(other.curTime),
      isFinished(other.isFinished),
      finishAction(other.finishAction) {}

Timer& Timer::operator=(const Timer& other) {
    OnCurTime = other.OnCurTime;
    maxTime = other.maxTime;
    curTime = other.curTime;
    isFinished = other.isFinished;
    finishAction = other.finishAction;
    return *this;
}

void Timer::SetCurTime(float value) {
    const bool wasFinished = isFinished;
    curTime = value;
    if (value >= maxTime) {
        curTime = maxTime;
        isFinished = true;
        // A timer finishes once: pushing a finished timer past its end again must not repeat the
        // finish (a reward granted twice, a buff ended twice).
        if (!wasFinished) finishAction.Invoke();
    }
    if (curTime == 0 || isFinished) {
        OnCurTime.Invoke(0.0f);
    } else {
        OnCurTime.Invoke((maxTime - curTime) / maxTime);
    }
}

void Timer::SetIsFinished(bool value) {
    isFinished = value;
    if (value) finishAction.Invoke();
}

void Timer::UpdateAsFinished(float deltaTime, std::function<void()> onFinish) {
    if (isFinished) return;
    SetFinish(std::move(onFinish));
    SetCurTime(curTime + deltaTime);
}

void Timer::UpdateAsFinished(float deltaTime) {
    if (isFinished) return;
    SetCurTime(curTime + deltaTime);
}

void Timer::UpdateAsRepeat(float deltaTime, std::function<void()> onRepeat) {
    SetFinish(std::move(onRepeat));
    const bool wasFinished = isFinished;
    SetCurTime(curTime + deltaTime);
    if (!isFinished) return;
    // Every cycle fires, also one that begins on a timer that is already at its end.
    if (wasFinished) finishAction.Invoke();
    finishAction.RemoveAllListeners();
    SetCurTime(0);
    isFinished = false;
}

void Timer::ResetTime() {
    finishAction.RemoveAllListeners();
    SetCurTime(0);
    isFinished = false;
}

void Timer::StartUpdateAsFinish(float interval, std::function<void()> finishAc) {
    UpdateAsFinishLoop(this, alive_, interval, std::move(finishAc));
}

engine::Routine Timer::StartUpdateAsRepeat(std::function<void()> finishAc) {
    std::weak_ptr<const bool> alive = alive_;
    while (true) {
        co_yield engine::WaitForEndOfFrame{};
        if (alive.expired()) co_return;
        UpdateAsRepeat(engine::Time::deltaTime(), finishAc);
    }
}

void Timer::SetFinish(std::function<void()> ac) {
    finishAction.RemoveAllListeners();
    finishAction.AddListener(std::move(ac));
}

void Timer::AddFinish(std::function<void()> ac) {
    finishAction.AddListener(std::move(ac));
}

void Timer::Serialize(engine::save::Archive& ar) {
    ar.Field("maxTime", maxTime);
    ar.Field("curTime", curTime);
    ar.Field("isFinished", isFinished);
}

}  // namespace Halvoran
