/*
 * Passes the stand-point rows to a visitor under one key.
 */
#include "config/tables/CampRatioConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CampRatioConfig::Visit(FieldVisitor& v) {
    Field(v, "camps", camps);
}

}  // namespace Halvoran::Config
