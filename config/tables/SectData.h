#pragma once
// One authored sect: its grade and stand point, what a member needs, the buffs of its members, the
// qualities of the combat arts it teaches and its positions.
#include <cstdint>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/tables/SectGongfaLv.h"
#include "config/tables/SectPositionData.h"

namespace Halvoran::Config {

struct SectData : ItemData {
    Config::SectLv SectLv = Config::SectLv::Five;
    StandPoint SectStandPoint = StandPoint::Justice;
    int32_t HighLvNeed = 0;
    int32_t BodyLvNeed = 0;
    std::vector<BuffData> SectBuffs;
    std::vector<SectGongfaLv> SectGongfaLvs;
    std::vector<SectPositionData> SectPositions;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
