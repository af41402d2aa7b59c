/*
 * Passes one quality's weight to a visitor; only Quality is marked required.
 */
#include "config/tables/XinfaRateData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaRateData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "Rate", Rate);
}

}  // namespace Halvoran::Config
