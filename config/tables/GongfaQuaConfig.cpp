/*
 * Exposes the per-quality rows to a visitor as one list.
 */
#include "config/tables/GongfaQuaConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void GongfaQuaConfig::Visit(FieldVisitor& v) {
    Field(v, "Datas", Datas);
}

}  // namespace Halvoran::Config
