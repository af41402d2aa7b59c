#pragma once
// The game manager forms talk to before the game core installs its own: it
// keeps the time-pause flag and the back stack and nothing else.
#include "framework/ui/game/ExitGameStack.h"
#include "framework/ui/game/IGameMgr.h"

namespace Halvoran {

class BasicGameMgr : public IGameMgr {
public:
    void ChangeTimePauseState(bool isPause) override { isPaused_ = isPause; }
    void SetExitGameAction(std::function<void()> action) override {
        exitStack_.SetExitGameAction(std::move(action));
    }
    void ResetPreCanExitGameState(bool isManualPop, bool isReset) override {
        exitStack_.ResetPreCanExitGameState(isManualPop, isReset);
    }
    void SetCanExitGame(bool canExit) override { exitStack_.SetCanExitGame(canExit); }

    bool IsTimePaused() const { return isPaused_; }
    ExitGameStack& ExitStack() { return exitStack_; }

private:
    bool isPaused_ = false;
    ExitGameStack exitStack_;
};

}  // namespace Halvoran
