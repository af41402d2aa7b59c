#pragma once
// One duel item: who may receive it, its categories, what using it gives and the buffs and effects
// it carries.
#include <cstdint>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/tables/ApoBuffData.h"
#include "config/tables/ApoEnums.h"
#include "config/tables/ApoRewardData.h"
#include "config/tables/ApoSpeEffectData.h"
#include "config/tables/ApoSpecialBuffData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoEquipData : ItemData {
    std::vector<EquipTag> Tags;
    bool IsProLimit = false;
    std::vector<int32_t> Profession;
    ItemQuality Quality = ItemQuality::White;
    Config::EquipType EquipType = Config::EquipType::Usable;
    std::vector<ApoItemType> ApoItemTypes;
    std::vector<ApoRewardData> RewardData;
    std::vector<ApoBuffData> UseBuffData;
    std::vector<ApoSpecialBuffData> ApoSpeBuffData;
    std::vector<ApoBuffData> BuffData;
    std::vector<ApoSpeEffectData> SpeEffectDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
