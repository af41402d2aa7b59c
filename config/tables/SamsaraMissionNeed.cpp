/*
 * Visits the need type, marked Required, and then all three need lists, not just the one that type
 * selects.
 */
#include "config/tables/SamsaraMissionNeed.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SamsaraMissionNeed::Visit(FieldVisitor& v) {
    Field(v, "NeedType", NeedType, Need::Required);
    Field(v, "LvNeeds", LvNeeds);
    Field(v, "EleNeeds", EleNeeds);
    Field(v, "XinfaNeed", XinfaNeed);
}

}  // namespace Halvoran::Config
