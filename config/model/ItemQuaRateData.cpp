/*
 * Lists a quality weight's fields; Quality is required and a missing Rate stays 1.
 */
#include "config/model/ItemQuaRateData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ItemQuaRateData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "Rate", Rate);
}

}  // namespace Halvoran::Config
