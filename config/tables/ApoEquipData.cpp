/*
 * Visits the general item fields, then the duel ones. UseBuffData and BuffData hold the same row
 * type, so only their names keep the buffs of use apart from the others.
 */
#include "config/tables/ApoEquipData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoEquipData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "Tags", Tags);
    Field(v, "IsProLimit", IsProLimit);
    Field(v, "Profession", Profession);
    Field(v, "Quality", Quality);
    Field(v, "EquipType", EquipType);
    Field(v, "ApoItemTypes", ApoItemTypes);
    Field(v, "RewardData", RewardData);
    Field(v, "UseBuffData", UseBuffData);
    Field(v, "ApoSpeBuffData", ApoSpeBuffData);
    Field(v, "BuffData", BuffData);
    Field(v, "SpeEffectDatas", SpeEffectDatas);
}

}  // namespace Halvoran::Config
