#pragma once
// One kind of pet: its role, quality and attack kind, the buffs it gives, its attribute entries, and
// the levels at which it can be found.
#include <cstdint>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/tables/PetEnums.h"
#include "config/tables/RangeEntryData.h"

namespace Halvoran::Config {

struct PetItemData : ItemData {
    PetType Type = PetType::Attack;
    ItemQuality PetLv = ItemQuality::White;
    PetAtkType AtkType = PetAtkType::Physical;
    std::vector<BuffData> Buffs;
    std::vector<RangeEntryData> FixedEntries;
    std::vector<RangeEntryData> RandEntries;
    int32_t FindMinLv = 0;
    int32_t FindMaxLv = 0;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
