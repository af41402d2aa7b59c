/*
 * Presents a reward row to a visitor as one flat list of fields, whatever kind of reward it is.
 */
#include "config/model/RewardData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RewardData::Visit(FieldVisitor& v) {
    Field(v, "Rate", Rate);
    // The member starts as Exp, so without the Required mark a forgotten kind would look like a
    // deliberate choice.
    Field(v, "RewardType", RewardType, Need::Required);
    Field(v, "GetAimStandPointType", GetAimStandPointType);
    Field(v, "AimStandPointType", AimStandPointType);
    Field(v, "CurCardTicketType", CurCardTicketType);
    Field(v, "Value", Value);
    Field(v, "IsRange", IsRange);
    // Visited even when IsRange is false; the switches and the fields they govern are not checked
    // against each other here.
    Field(v, "ValueRange", ValueRange);
    Field(v, "IsInfByAttr", IsInfByAttr);
    Field(v, "ValueSourceType", ValueSourceType);
    Field(v, "InfAttr", InfAttr);
    Field(v, "ChaAttrType", ChaAttrType);
    Field(v, "ConsumableType", ConsumableType);
    Field(v, "IsMultiply", IsMultiply);
    Field(v, "MinLv", MinLv);
    Field(v, "MaxLv", MaxLv);
    Field(v, "AttrType", AttrType);
    Field(v, "MinYear", MinYear);
    Field(v, "MaxYear", MaxYear);
    Field(v, "IsPer", IsPer);
    Field(v, "BoxLv", BoxLv);
    Field(v, "Quality", Quality);
    Field(v, "Tags", Tags);
    Field(v, "MaterialType", MaterialType);
    Field(v, "IsRoamExclusive", IsRoamExclusive);
    Field(v, "IsBattleReward", IsBattleReward);
}

}  // namespace Halvoran::Config
