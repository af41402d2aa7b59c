#pragma once
// One event of the spirit tree or the reunion tree: the text written into the tree's notes, the slot
// condition it needs, and its effects in order.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/TreeEnums.h"
#include "config/tables/TreeEventBuffData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct TreeEventData {
    int32_t Id = 0;
    std::string Name;
    std::string Description;
    TreeEventPreCondition PreCondition = TreeEventPreCondition::None;
    std::vector<TreeEventBuffData> BuffDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
