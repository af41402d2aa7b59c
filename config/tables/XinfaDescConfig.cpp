/*
 * Passes the description rows to a visitor without marking them required.
 */
#include "config/tables/XinfaDescConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaDescConfig::Visit(FieldVisitor& v) {
    Field(v, "DescData", DescData);
}

}  // namespace Halvoran::Config
