/*
 * Lists a template's fields for a visitor; the nested LvDatas go through the same call as the
 * plain values, and only the Id is required.
 */
#include "config/tables/CharacterTemplateData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CharacterTemplateData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "Quality", Quality);
    Field(v, "Type", Type);
    Field(v, "Role", Role);
    Field(v, "LvDatas", LvDatas);
    Field(v, "Sex", Sex);
    Field(v, "StandPoint", StandPoint);
}

}  // namespace Halvoran::Config
