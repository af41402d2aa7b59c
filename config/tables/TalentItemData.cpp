/*
 * Visits the inherited item fields, then the talent's own, among which Quality alone is marked
 * required.
 */
#include "config/tables/TalentItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TalentItemData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "IsAchieveLimit", IsAchieveLimit);
    Field(v, "IsFesDragonBoatLimit", IsFesDragonBoatLimit);
    Field(v, "IsArcheryLimit", IsArcheryLimit);
    // The draws compare this value exactly, so a talent left at the default White would join the
    // White pool.
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "TalentBuffs", TalentBuffs);
    Field(v, "Rewards", Rewards);
    Field(v, "SpecialRewards", SpecialRewards);
    Field(v, "IsEnvLimit", IsEnvLimit);
    Field(v, "EnvironmentLimit", EnvironmentLimit);
    Field(v, "IsInfOtherTalentQua", IsInfOtherTalentQua);
    Field(v, "OtherTalentQua", OtherTalentQua);
}

}  // namespace Halvoran::Config
