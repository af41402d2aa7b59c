/*
 * Visits the three lists of the table, of which Talents alone is marked required.
 */
#include "config/tables/TalentConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TalentConfig::Visit(FieldVisitor& v) {
    Field(v, "Talents", Talents, Need::Required);
    // Without rates, GetRandTalentQuality answers White.
    Field(v, "Rates", Rates);
    Field(v, "InfOtherTalents", InfOtherTalents);
}

}  // namespace Halvoran::Config
