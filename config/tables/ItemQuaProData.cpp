/*
 * Hands one quality and its chance to a visitor; only the quality is required.
 */
#include "config/tables/ItemQuaProData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ItemQuaProData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "Probability", Probability);
}

}  // namespace Halvoran::Config
