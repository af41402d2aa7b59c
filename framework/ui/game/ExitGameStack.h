#pragma once
// What the back key does: two parallel stacks (may the back key quit at this
// level, and the action pushed with it) and the return action the back key
// runs when it may not quit. Forms push their close action when they open
// and pop when they close; the game manager owns one and runs it.
#include <functional>
#include <vector>

namespace Halvoran {

class ExitGameStack {
public:
    using Action = std::function<void()>;

    ExitGameStack() = default;
    // The return action refers to its own stack.
    ExitGameStack(const ExitGameStack&) = delete;
    ExitGameStack& operator=(const ExitGameStack&) = delete;

    // True when the stack is empty, else its top level's flag.
    bool CanExitGame() const;
    // True pushes a quitting level without action. The return action stays.
    void SetCanExitGame(bool canExit);
    // Pushes a level that may not quit; the back key then runs the action, pops that level and falls back to
    // the action below it (run bare from then on).
    void SetExitGameAction(Action action);
    // Pops both stacks (isManualPop) and/or resets them to one quitting level (isReset); the return action
    // stays.
    void ResetPreCanExitGameState(bool isManualPop, bool isReset);
    const Action& ReturnAction() const { return returnAction_; }
    int Depth() const { return static_cast<int>(canExitGameStack_.size()); }

    // The back key: runs the return action when the game may not quit; returns whether it may.
    bool PressBack();

private:
    std::vector<bool> canExitGameStack_;
    std::vector<Action> preExitActionStack_;
    Action returnAction_;
};

}  // namespace Halvoran
