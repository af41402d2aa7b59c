/*
 * Passes one band's two bounds, MaxValue ahead of MinValue, and its nested bonus to the visitor.
 */
#include "config/tables/SamsaraEleNeed.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SamsaraEleNeed::Visit(FieldVisitor& v) {
    Field(v, "MaxValue", MaxValue);
    Field(v, "MinValue", MinValue);
    Field(v, "Effect", Effect);
}

}  // namespace Halvoran::Config
