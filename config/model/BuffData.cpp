/*
 * Hands every field of a buff to the visitor in declaration order, each under its member's own
 * name. None is marked Required.
 */
#include "config/model/BuffData.h"

#include "config/model/EffectData.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BuffData::Visit(FieldVisitor& v) {
    Field(v, "IsSpecial", IsSpecial);
    Field(v, "SpecialReward", SpecialReward);
    Field(v, "Type", Type);
    Field(v, "Value", Value);
    Field(v, "IsPercent", IsPercent);
    Field(v, "IsInfByAttr", IsInfByAttr);
    Field(v, "InfAttr", InfAttr);
    Field(v, "InfAttrRole", InfAttrRole);
    Field(v, "ChaAttrType", ChaAttrType);
    Field(v, "IsMultiply", IsMultiply);
    Field(v, "MultiplyRate", MultiplyRate);
    // The header only forward-declares EffectData, so this file includes its full definition.
    Field(v, "BuffEffect", BuffEffect);
    Field(v, "DuraType", DuraType);
    Field(v, "SpecficWeather", SpecficWeather);
    Field(v, "Duration", Duration);
    Field(v, "ClickTimes", ClickTimes);
}

}  // namespace Halvoran::Config
