#pragma once
// The buffs of the members of sects of one grade.
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"

namespace Halvoran::Config {

struct SectBuffData : ItemData {
    SectLv Lv = Config::SectLv::Five;
    std::vector<BuffData> Datas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
