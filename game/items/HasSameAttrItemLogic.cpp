/*
 * Works on an item's rewards: counts the bag slots a grant would take, asks the current player's
 * bag for them, and turns config rows into buffs and rewards and those into text. The static build
 * and join helpers touch only the lists passed to them, so their rewards parameter is not the
 * member of that name. Null entries are skipped when counting and describing.
 */
#include "game/items/HasSameAttrItemLogic.h"

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/RewardData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/character/BuffLogic.h"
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

// A Material reward of value 50 needs 1 slot and a real item of another kind with value 2 needs 2,
// which makes 3; rewards that are not real items add nothing.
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

void HasSameAttrItemLogic::BuildEffects(const std::vector<Config::BuffData>& buffRows,
                                        const std::vector<Config::RewardData>& rewardRows, BuffList& buffs,
                                        RewardList& rewards) {
    // Emptying both lists first makes a rebuild replace the old effects instead of adding to them.
    buffs.clear();
    rewards.clear();
    for (const Config::BuffData& data : buffRows) {
        auto buff = std::make_shared<BuffLogic>();
        buff->Init(data);
        buffs.push_back(std::move(buff));
    }
    for (const Config::RewardData& data : rewardRows) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(data, Config::StandPoint::Normal);
        rewards.push_back(std::move(reward));
    }
}

std::string HasSameAttrItemLogic::JoinEffectDescs(const BuffList& buffs, const RewardList& rewards) {
    std::string text;
    // A flag rather than a test for empty text, so an entry after an empty description still gets
    // its separator.
    bool first = true;
    auto add = [&](const std::string& entry) {
        if (!first) text += "，";
        text += entry;
        first = false;
    };
    for (const auto& buff : buffs)
        if (buff) add(buff->GetDesc(true));
    for (const auto& reward : rewards)
        if (reward) add(reward->GetRewardDesc(false, 0));
    return text;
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

// The field name is part of the save format, so it has to stay the same for existing saves to
// load.
void HasSameAttrItemLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("rewards", rewards);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::HasSameAttrItemLogic, "HasSameAttrItemLogic")
