#pragma once
// One piece of equipment. A piece without tags is normal equipment; one with any of the three limit
// flags is drawn only once the account has unlocked its id.
#include <cstdint>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/model/RewardData.h"
#include "config/model/SpecialRewardData.h"
#include "config/tables/EquipEnums.h"
#include "config/tables/SEquipEntryData.h"

namespace Halvoran::Config {

struct EquipItemData : ItemData {
    bool IsAchieveLimit = false;
    bool IsFesDragonBoatLimit = false;
    bool IsArcheryLImit = false;
    std::vector<XianLiaoType> XianLiaoList;
    std::vector<EquipTag> Tags;
    ItemQuality EquipQuality = ItemQuality::White;
    Config::EquipType EquipType = Config::EquipType::Usable;
    std::vector<BuffData> BuffDatas;
    std::vector<RewardData> Rewards;
    std::vector<int32_t> AreaIds;
    std::vector<SpecialRewardData> SpecialRewards;
    bool SpecailRewardTakeEffectAfterUsed = false;
    bool IsSuperEquip = false;
    int32_t CloudLv = 0;
    std::vector<SEquipEntryData> EntryDatas;

    void Visit(FieldVisitor& v) override;
    // Any of the achievement, festival or archery locks.
    bool IsLimited() const { return IsAchieveLimit || IsFesDragonBoatLimit || IsArcheryLImit; }
    bool IsNormal() const { return Tags.empty(); }
};

}  // namespace Halvoran::Config
