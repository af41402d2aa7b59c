/*
 * Presents a special effect to a visitor, with SpecialType as the one required field.
 */
#include "config/model/SpecialRewardData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SpecialRewardData::Visit(FieldVisitor& v) {
    Field(v, "SpecialType", SpecialType, Need::Required);
    // From here on the fields of every effect are visited regardless of SpecialType, so a value
    // that belongs to another effect is not noticed here.
    Field(v, "RewardMoneyGotEquipList", RewardMoneyGotEquipList);
    Field(v, "GetFishPowerList", GetFishPowerList);
    Field(v, "WeatherPowerParts", WeatherPowerParts);
    Field(v, "Multiplicity", Multiplicity);
    Field(v, "TenthsRate", TenthsRate);
    Field(v, "LowHealthLimit", LowHealthLimit);
    Field(v, "TreeCulAddYear", TreeCulAddYear);
    Field(v, "TreeEventTriYear", TreeEventTriYear);
    Field(v, "TabuLimit", TabuLimit);
    Field(v, "Value", Value);
}

}  // namespace Halvoran::Config
