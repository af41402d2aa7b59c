#pragma once
// The level ladder of one fishing tool; a tool is fully upgraded when no entry has the next level.
#include <memory>
#include <vector>

#include "config/tables/FishToolData.h"
#include "config/tables/ShopEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct FishToolTypeData {
    FishToolType ToolType = FishToolType::LakePearl;
    std::vector<std::shared_ptr<FishToolData>> ToolDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
