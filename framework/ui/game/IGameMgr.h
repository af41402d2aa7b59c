#pragma once
// What forms need of the game manager: pause and resume game time, and push
// and pop their back-key action. The game core installs its manager here;
// until it does, a plain one keeps the pause flags and the back stack.
#include <functional>

#include "framework/ui/game/TimeState.h"

namespace Halvoran {

class ExitGameStack;

class IGameMgr {
public:
    virtual ~IGameMgr() = default;

    // A plain switch, not a count: one resume undoes any number of pauses.
    virtual void ChangeTimePauseState(bool isPause) = 0;
    // The clock alone: random events and practice gain are left as they are.
    virtual void ChangeTimeState(TimeState state) = 0;
    virtual void SetCanGetPracticeInc(bool can) = 0;
    virtual void SetExitGameAction(std::function<void()> action) = 0;
    virtual void ResetPreCanExitGameState(bool isManualPop, bool isReset) = 0;
    // Loading and animation forms write true when they open.
    virtual void SetCanExitGame(bool canExit) = 0;

    // The installed manager, else the built-in one.
    static IGameMgr& Current();
    // Null goes back to the built-in manager (tests reset it so).
    static void Install(IGameMgr* gameMgr);
};

}  // namespace Halvoran
