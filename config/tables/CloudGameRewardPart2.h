#pragma once
// The event graph played for one way a cloud game can end.
#include <string>

#include "config/tables/CloudGameRewardPartBase.h"
#include "config/tables/GameEndType.h"

namespace Halvoran::Config {

class FieldVisitor;

struct CloudGameRewardPart2 : CloudGameRewardPartBase {
    GameEndType EndType = GameEndType::WinJustice;
    std::string RoamEventGuid;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
