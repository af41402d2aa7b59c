/*
 * Visits every field whatever the flags say, so ValueRange is handed over even when IsRange is
 * false, and ItemType even when IsAttr is true.
 */
#include "config/tables/ApoRewardData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoRewardData::Visit(FieldVisitor& v) {
    Field(v, "Rate", Rate);
    Field(v, "Value", Value);
    Field(v, "IsRange", IsRange);
    Field(v, "ValueRange", ValueRange);
    Field(v, "IsPercent", IsPercent);
    Field(v, "IsAttr", IsAttr);
    Field(v, "AttrType", AttrType);
    Field(v, "ItemType", ItemType);
    Field(v, "IsInfByAttr", IsInfByAttr);
    Field(v, "InfAttrType", InfAttrType);
    Field(v, "MultiplyValue", MultiplyValue);
}

}  // namespace Halvoran::Config
