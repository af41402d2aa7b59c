/*
 * Visits the effect's kind with its two numbers, whichever kind it is.
 */
#include "config/tables/ApoSpeEffectData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoSpeEffectData::Visit(FieldVisitor& v) {
    Field(v, "EffectType", EffectType);
    Field(v, "Value", Value);
    Field(v, "Count", Count);
}

}  // namespace Halvoran::Config
