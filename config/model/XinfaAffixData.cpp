/*
 * Rolls an affix value and names the affix fields for a visitor, none of them marked required.
 */
#include "config/model/XinfaAffixData.h"

#include "config/model/FieldVisitor.h"
#include "engine/io/Random.h"

namespace Halvoran::Config {

// Each call rolls anew, so a caller that needs the same value twice must keep the first result.
float XinfaAffixData::GetFinalValue() const {
    return engine::Random::Range(MinValue, MaxValue);
}

void XinfaAffixData::Visit(FieldVisitor& v) {
    Field(v, "Names", Names);
    Field(v, "MinValue", MinValue);
    Field(v, "MaxValue", MaxValue);
    Field(v, "IsPercent", IsPercent);
}

}  // namespace Halvoran::Config
