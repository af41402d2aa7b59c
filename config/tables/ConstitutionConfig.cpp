/*
 * Exposes the constitution list to a visitor as the single field Datas.
 */
#include "config/tables/ConstitutionConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ConstitutionConfig::Visit(FieldVisitor& v) {
    Field(v, "Datas", Datas);
}

}  // namespace Halvoran::Config
