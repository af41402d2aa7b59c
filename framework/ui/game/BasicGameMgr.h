#pragma once
// The game manager forms talk to before the game core installs its own: it
// keeps the pause flags and the back stack and nothing else.
#include "framework/ui/game/ExitGameStack.h"
#include "framework/ui/game/IGameMgr.h"

namespace Halvoran {

class BasicGameMgr : public IGameMgr {
public:
    // The full pause: the clock, random events and practice gain together.
    void ChangeTimePauseState(bool isPause) override {
        isPaused_ = isPause;
        timeState_ = isPause ? TimeState::Pause : TimeState::Normal;
        canGetPracticeInc_ = !isPause;
    }
    void ChangeTimeState(TimeState state) override { timeState_ = state; }
    void SetCanGetPracticeInc(bool can) override { canGetPracticeInc_ = can; }
    void SetExitGameAction(std::function<void()> action) override {
        exitStack_.SetExitGameAction(std::move(action));
    }
    void ResetPreCanExitGameState(bool isManualPop, bool isReset) override {
        exitStack_.ResetPreCanExitGameState(isManualPop, isReset);
    }
    void SetCanExitGame(bool canExit) override { exitStack_.SetCanExitGame(canExit); }

    // Set by the full pause only.
    bool IsTimePaused() const { return isPaused_; }
    TimeState GetTimeState() const { return timeState_; }
    bool CanGetPracticeInc() const { return canGetPracticeInc_; }
    ExitGameStack& ExitStack() { return exitStack_; }

private:
    bool isPaused_ = false;
    TimeState timeState_ = TimeState::Normal;
    bool canGetPracticeInc_ = true;
    ExitGameStack exitStack_;
};

}  // namespace Halvoran
