#pragma once
// The top-grade cards an opponent of one difficulty holds.
#include "config/tables/CardEnums.h"
#include "config/tables/CardLevelCountPart.h"

namespace Halvoran::Config {

class FieldVisitor;

struct AICardItemData {
    AILevelType CurAILevelType = AILevelType::Easy;
    CardLevel CurCardLevel = CardLevel::Fan;
    CardLevelCountPart CardCountPart;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
