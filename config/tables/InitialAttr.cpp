/*
 * Draws a starting value by rolling a deviation and applying it to the base, and hands the fields
 * to a visitor.
 */
#include "config/tables/InitialAttr.h"

#include "config/model/FieldVisitor.h"
#include "config/model/RandomHelp.h"

namespace Halvoran::Config {

float InitialAttr::GetRandBase() const {
    // BaseLowFlo is a positive distance below the base, hence the minus sign.
    return BaseForRoll(RandomHelp::RollFloat(-BaseLowFlo, BaseHighFlo));
}

float InitialAttr::BaseForRoll(float r) const {
    // With BaseValue 200 and r = -10 this gives 180 when IsFloPer, else 190.
    return IsFloPer ? BaseValue * (r / 100.0f + 1.0f) : BaseValue + r;
}

void InitialAttr::Visit(FieldVisitor& v) {
    Field(v, "AttrType", AttrType);
    Field(v, "BaseValue", BaseValue);
    Field(v, "IsFloPer", IsFloPer);
    Field(v, "BaseLowFlo", BaseLowFlo);
    Field(v, "BaseHighFlo", BaseHighFlo);
    Field(v, "HighLvInc", HighLvInc);
    Field(v, "IsHighPer", IsHighPer);
}

}  // namespace Halvoran::Config
