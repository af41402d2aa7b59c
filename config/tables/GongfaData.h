#pragma once
// One authored gongfa (a skill book): its level, the highest level a character may have to learn it,
// and its skills.
#include <cstdint>
#include <vector>

#include "config/model/ItemData.h"

namespace Halvoran::Config {

struct GongfaData : ItemData {
    int32_t Lv = 0;
    int32_t NeedHighLv = 0;
    std::vector<int32_t> SkillIds;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
