#include "game/items/HasSameAttrItemLogic.h"

#include "config/model/ConfigEnums.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/items/AirBag.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

bool HasSameAttrItemLogic::JudgeHasEnoughSlot() {
    int need = GetNeedCount();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player) return player->JudgeHasEnoughSlot(need);
    // Without a bag to ask, only rewards that need no slot can be granted.
    return need <= 0;
}

int HasSameAttrItemLogic::GetNeedCount() {
    int need = 0;
    for (const auto& reward : rewards) {
        if (!reward || !AirBag::IsRealItem(reward->RewardType())) continue;
        // One stack takes one slot whatever its size.
        if (reward->RewardType() == Config::RewardType::Material ||
            reward->RewardType() == Config::RewardType::Box)
            need += 1;
        else
            need += static_cast<int>(reward->Value());
    }
    return need;
}

std::string HasSameAttrItemLogic::GetRewardDesc() {
    std::string text;
    bool first = true;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (!first) text += "\n";
        text += reward->GetRewardDesc(false, 0);
        first = false;
    }
    return text;
}

void HasSameAttrItemLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("rewards", rewards);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::HasSameAttrItemLogic, "HasSameAttrItemLogic")
