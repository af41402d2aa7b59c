#pragma once
// What every cloud game does when it ends, under the cloud transition: the reward part its score reaches
// runs its event, the fixed rewards follow, and the life records the win (the practice window hides its
// button) or a cool-down of 20 game years. The flags are saved after they changed, so a quit right after
// the end keeps them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"

namespace Halvoran::CloudGameResult {

inline constexpr int kCoolDownYears = 20;

// One fixed reward of a game's end: a type granted for a score (PlayerLogic::GetCloudGameFixedReward).
struct FixedReward {
    Config::RewardType type;
    float score = 0;
};

enum class Outcome { NothingChosen, Won, Lost };

// The end action's rewards: chooses the part of row `number` for `partScore` (a missing row is a logged
// content error), runs its event, grants `fixed` in order, then sets the win or the cool-down and asks for
// a save. With no part nothing is granted and no flag changes. `introduces` also marks the game's
// introduction as seen at a win (the monster fight's bouts do).
Outcome Apply(int number, int partScore, const std::vector<FixedReward>& fixed, bool introduces = false);

// The smallest winning score of row `number`; none, with a logged content error, when the row is missing.
std::optional<float> MinWinScore(int number, const std::string& who);

// Opens the cloud transition with `action` as its middle step; runs it at once when the transition is
// already open or there is no UI (an end signal never waits for a transition that will not come).
void UnderTransition(std::function<void()> action);

}  // namespace Halvoran::CloudGameResult
