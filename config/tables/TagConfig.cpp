/*
 * Passes the tag list to the visitor under one key.
 */
#include "config/tables/TagConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TagConfig::Visit(FieldVisitor& v) {
    Field(v, "Tags", Tags);
}

}  // namespace Halvoran::Config
