/*
 * Names the fields of an achievement for a visitor, requiring its Id and the statistic it counts.
 */
#include "config/tables/AchieveData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AchieveData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "TrophyCount", TrophyCount);
    Field(v, "IsHidden", IsHidden);
    Field(v, "AchieveType", AchieveType, Need::Required);
    // Count and Value are both visited for every type; IsIntValue tells which of them is the
    // target.
    Field(v, "Count", Count);
    Field(v, "Value", Value);
    Field(v, "Info", Info);
    Field(v, "HasNext", HasNext);
    Field(v, "NextAchieveId", NextAchieveId);
}

}  // namespace Halvoran::Config
