#pragma once
// A clickable reward box outside the bag (a mission's or an event's box). In the bag a click asks whether
// to open it and shows what it gave; elsewhere a click takes the box into the bag.
#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "game/items/ItemUI.h"

namespace Halvoran {

class RewardBoxLogic;

class RewardBoxUI : public ItemUI {
public:
    std::shared_ptr<RewardBoxLogic> rewardBoxLogic;
    std::function<void()> FinishedAction;

    bool IsInBag() const { return isInBag; }
    void SetIsInBag(bool value) { isInBag = value; }

    void Init(std::shared_ptr<RewardBoxLogic> boxLogic, std::function<void()> finish);
    void RewardClick();
    // Opens the box, then the reward tip with what it gave.
    engine::Task<> GetReward();

private:
    bool isInBag = false;
};

}  // namespace Halvoran
