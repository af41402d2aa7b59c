#pragma once
// One talent: an inborn trait with its quality, lasting buffs, one-off rewards and special effects.
// A talent with any of the three limit flags is drawn only once the account has unlocked its id.
#include <cstdint>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/model/RewardData.h"
#include "config/model/SpecialRewardData.h"
#include "config/tables/TalentBuffData.h"

namespace Halvoran::Config {

struct TalentItemData : ItemData {
    bool IsAchieveLimit = false;
    bool IsFesDragonBoatLimit = false;
    bool IsArcheryLimit = false;
    ItemQuality Quality = ItemQuality::White;
    std::vector<TalentBuffData> TalentBuffs;
    std::vector<RewardData> Rewards;
    std::vector<SpecialRewardData> SpecialRewards;
    bool IsEnvLimit = false;
    std::vector<int32_t> EnvironmentLimit;
    bool IsInfOtherTalentQua = false;
    ItemQuality OtherTalentQua = ItemQuality::White;

    void Visit(FieldVisitor& v) override;
    // Any of the achievement, festival or archery locks.
    bool IsLimited() const { return IsAchieveLimit || IsFesDragonBoatLimit || IsArcheryLimit; }
};

}  // namespace Halvoran::Config
