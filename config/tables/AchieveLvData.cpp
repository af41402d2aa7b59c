/*
 * Names the fields of a trophy level for a visitor.
 */
#include "config/tables/AchieveLvData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AchieveLvData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    // Required because the member starts at 0, and a level that needs 0 trophies counts as reached
    // from the start.
    Field(v, "TrophyCount", TrophyCount, Need::Required);
    Field(v, "UnlockTalent", UnlockTalent);
    Field(v, "UnlockEquip", UnlockEquip);
    Field(v, "UnlockSuperEquip", UnlockSuperEquip);
}

}  // namespace Halvoran::Config
