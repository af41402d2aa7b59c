/*
 * Builds a talent from its config row and switches its effects on a character. Init turns the
 * row's entries into live objects, TalentTakeEffect and LoseEffect run through them, and
 * CheckEnvironment calls one of these two when the weather id enters or leaves the listed ones.
 * isTakeEffect is the state they share: it keeps CheckEnvironment from applying or removing the
 * effects twice in a row.
 */
#include "game/cultivation/TalentItemLogic.h"

#include <algorithm>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/TalentItemData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/cultivation/SpecialRewardLogic.h"
#include "game/cultivation/TalBuffItemLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

void TalentItemLogic::Init(const Config::TalentItemData& itemData) {
    ItemLogic::Init(itemData);
    type = Config::ItemType::Talent;
    quality = itemData.Quality;
    isEnvLimit = itemData.IsEnvLimit;
    environmentLimit.insert(environmentLimit.end(), itemData.EnvironmentLimit.begin(),
                            itemData.EnvironmentLimit.end());
    talBuffs.clear();
    for (const Config::TalentBuffData& row : itemData.TalentBuffs) {
        auto buff = std::make_shared<TalBuffItemLogic>();
        buff->Init(row);
        talBuffs.push_back(std::move(buff));
    }
    rewards.clear();
    for (const Config::RewardData& row : itemData.Rewards) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(row, Config::StandPoint::Normal);
        rewards.push_back(std::move(reward));
    }
    specialRewards.clear();
    for (const Config::SpecialRewardData& row : itemData.SpecialRewards) {
        auto special = std::make_shared<SpecialRewardLogic>();
        special->Init(row);
        specialRewards.push_back(std::move(special));
    }
    // A freshly built talent counts as off, so the first check in a listed weather applies it.
    isTakeEffect = false;
}

void TalentItemLogic::Init(int id) {
    if (std::shared_ptr<Config::TalentItemData> row = ConfigDataMgr::GetTalentById(id)) Init(*row);
}

void TalentItemLogic::TalentTakeEffect(CharacterLogic* character, bool isInit) {
    // Leaves before isTakeEffect is set, which is what lets a later CheckEnvironment switch the
    // talent on.
    if (isEnvLimit && isInit) return;
    for (const auto& buff : talBuffs)
        if (buff) buff->TakeEffect(character, true);
    // Granted in the background; the talent does not wait for them.
    for (const auto& reward : rewards)
        if (reward) reward->GetReward(character, true, false, true, nullptr).Forget();
    for (const auto& special : specialRewards)
        if (special) special->TakeEffect(character, true);
    isTakeEffect = true;
}

// Does not look at isTakeEffect, so the caller must know that the talent is on.
void TalentItemLogic::LoseEffect(CharacterLogic* c) {
    for (const auto& buff : talBuffs)
        if (buff) buff->TakeEffect(c, false);
    for (const auto& special : specialRewards)
        if (special) special->TakeEffect(c, false);
    isTakeEffect = false;
}

void TalentItemLogic::CheckEnvironment(int id, CharacterLogic* c) {
    if (!isEnvLimit) return;
    bool listed = std::find(environmentLimit.begin(), environmentLimit.end(), id) != environmentLimit.end();
    // With weathers 2 and 5 listed, a change from 2 to 5 does nothing, 5 to 3 calls LoseEffect,
    // and 3 to 4 again does nothing.
    if (listed && !isTakeEffect)
        TalentTakeEffect(c, false);
    else if (!listed && isTakeEffect)
        LoseEffect(c);
}

void TalentItemLogic::Serialize(engine::save::Archive& ar) {
    HasSameAttrItemLogic::Serialize(ar);
    ar.Field("talBuffs", talBuffs);
    ar.Field("specialRewards", specialRewards);
    ar.Field("isEnvLimit", isEnvLimit);
    ar.Field("environmentLimit", environmentLimit);
    // Saved so that a loaded talent still counts as on and the next weather check does not apply
    // it again.
    ar.Field("isTakeEffect", isTakeEffect);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::TalentItemLogic, "TalentItemLogic")
