/*
 * Passes four bonus amounts under their own keys, two float and two double, each starting at 0 and
 * not marked Required.
 */
#include "config/tables/SamsaraEffectData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SamsaraEffectData::Visit(FieldVisitor& v) {
    Field(v, "GrowRate", GrowRate);
    Field(v, "ElementAffinity", ElementAffinity);
    Field(v, "PracticeRate", PracticeRate);
    Field(v, "RollTalentRate", RollTalentRate);
}

}  // namespace Halvoran::Config
