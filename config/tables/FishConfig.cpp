/*
 * Visits the base table's fields, then adds the quality bands.
 */
#include "config/tables/FishConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishConfig::Visit(FieldVisitor& v) {
    BaseConfig::Visit(v);
    Field(v, "QuaDatas", QuaDatas);
}

}  // namespace Halvoran::Config
