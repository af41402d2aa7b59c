// The player's idle rewards: what the idle form's boxes gathered, the bag check and the payout.
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/items/AirBag.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

namespace {

constexpr const char* kNeedSlotsKey = "[PlayerLogic.Hang.3844f8eaec8feb80a26e110c15f12eba]";

}  // namespace

void PlayerLogic::AddHangReward(std::shared_ptr<RewardLogic> logic) {
    if (logic) hangRewards.push_back(std::move(logic));
}

void PlayerLogic::AddRandHangRewardByYear(float /*year*/) {}

bool PlayerLogic::JudgeGetHangRewardSlot() {
    int items = 0;
    for (const auto& reward : hangRewards)
        if (reward && AirBag::IsRealItem(reward->RewardType())) ++items;
    if (JudgeHasEnoughSlot(items)) return true;
    BagCommon::Toast(BagCommon::FillText("PlayerLogic", GameText::GS(kNeedSlotsKey), {items}), false);
    return false;
}

void PlayerLogic::GetHangReward(int rate) {
    if (hangRewards.empty()) return;
    // The list is taken first: a grant that reaches back into the idle state finds it already paid.
    std::vector<std::shared_ptr<RewardLogic>> paying = std::move(hangRewards);
    hangRewards.clear();
    for (const auto& reward : paying) {
        if (!reward) continue;
        reward->SetValue(std::ceil(reward->Value()) * rate);
        reward->GetReward(this, false, true, true, nullptr).Forget();
    }
}

}  // namespace Halvoran
