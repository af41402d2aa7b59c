/*
 * Passes the quality threshold and its nested bonus to the visitor, with neither marked Required.
 */
#include "config/tables/SamsaraXinfaNeed.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SamsaraXinfaNeed::Visit(FieldVisitor& v) {
    Field(v, "TotalQualityMin", TotalQualityMin);
    Field(v, "Effect", Effect);
}

}  // namespace Halvoran::Config
