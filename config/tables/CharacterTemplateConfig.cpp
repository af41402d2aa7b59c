/*
 * Exposes the template list to a visitor as the single field Datas.
 */
#include "config/tables/CharacterTemplateConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CharacterTemplateConfig::Visit(FieldVisitor& v) {
    Field(v, "Datas", Datas);
}

}  // namespace Halvoran::Config
