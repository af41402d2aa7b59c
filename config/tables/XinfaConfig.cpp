/*
 * Passes the art rows of an affix table to a visitor.
 */
#include "config/tables/XinfaConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaConfig::Visit(FieldVisitor& v) {
    Field(v, "GongfaDatas", GongfaDatas);
}

}  // namespace Halvoran::Config
