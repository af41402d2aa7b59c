/*
 * Visits a reward tier: the id and token count are required, the three unlock lists are not, so a
 * tier need not fill each kind.
 */
#include "config/tables/DragonBoatFesMissionRewardPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void DragonBoatFesMissionRewardPart::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "CountLimit", CountLimit, Need::Required);
    Field(v, "UnlockTalent", UnlockTalent);
    Field(v, "UnlockEquip", UnlockEquip);
    Field(v, "UnlockSuperEquip", UnlockSuperEquip);
}

}  // namespace Halvoran::Config
