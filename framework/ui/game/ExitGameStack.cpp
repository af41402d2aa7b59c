/*
 * Every push and pop touches both stacks, which keeps a level's flag and its action at the same
 * depth. A back press reads the top flag and, when quitting is barred, runs the separately held
 * return action.
 */
#include "framework/ui/game/ExitGameStack.h"

namespace Halvoran {

bool ExitGameStack::CanExitGame() const {
    return canExitGameStack_.empty() || canExitGameStack_.back();
}

void ExitGameStack::SetCanExitGame(bool canExit) {
    if (!canExit) return;
    canExitGameStack_.push_back(true);
    // The empty action only keeps the two stacks equally deep.
    preExitActionStack_.push_back(nullptr);
}

void ExitGameStack::SetExitGameAction(Action action) {
    canExitGameStack_.push_back(false);
    preExitActionStack_.push_back(action);
    returnAction_ = [this, action] {
        // The action runs while its own level is still on the stacks; the pops follow.
        if (action) action();
        if (!canExitGameStack_.empty()) canExitGameStack_.pop_back();
        if (!preExitActionStack_.empty()) {
            preExitActionStack_.pop_back();
            // After pushing A then B, one press runs B and leaves A as the return action.
            returnAction_ = preExitActionStack_.empty() ? Action() : preExitActionStack_.back();
        } else {
            returnAction_ = nullptr;
        }
    };
}

void ExitGameStack::ResetPreCanExitGameState(bool isManualPop, bool isReset) {
    if (isManualPop) {
        if (!canExitGameStack_.empty()) canExitGameStack_.pop_back();
        if (!preExitActionStack_.empty()) preExitActionStack_.pop_back();
    }
    if (isReset) {
        canExitGameStack_.clear();
        preExitActionStack_.clear();
        canExitGameStack_.push_back(true);
        preExitActionStack_.push_back(nullptr);
    }
}

bool ExitGameStack::PressBack() {
    if (CanExitGame()) return true;
    // A copy: the wrapper replaces the return action while it runs.
    if (Action action = returnAction_) action();
    return false;
}

}  // namespace Halvoran
