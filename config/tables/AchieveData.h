#pragma once
// One account-wide achievement: the statistic it counts, its target, the trophies it gives and the
// successor it opens when reached.
#include <cstdint>
#include <string>

#include "config/tables/AchieveType.h"

namespace Halvoran::Config {

class FieldVisitor;

struct AchieveData {
    int32_t Id = 0;
    std::string Name;
    int32_t TrophyCount = 0;
    bool IsHidden = false;
    Config::AchieveType AchieveType = Config::AchieveType::ClickCount;
    int32_t Count = 0;
    double Value = 0;
    std::string Info;
    bool HasNext = false;
    int32_t NextAchieveId = 0;

    void Visit(FieldVisitor& v);
    // The counting types compare with Count, the others with Value.
    bool IsIntValue() const { return Config::IsIntValue(AchieveType); }
};

}  // namespace Halvoran::Config
