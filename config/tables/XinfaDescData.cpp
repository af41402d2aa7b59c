/*
 * Passes one quality's description to a visitor; only Quality is marked required.
 */
#include "config/tables/XinfaDescData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaDescData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "Desc", Desc);
}

}  // namespace Halvoran::Config
