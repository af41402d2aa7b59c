/*
 * Presents a tag's four fields to a visitor by name, with only the Id required.
 */
#include "config/tables/CardTagItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardTagItemData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "IsRoleLimit", IsRoleLimit);
    Field(v, "Name", Name);
    Field(v, "Desc", Desc);
}

}  // namespace Halvoran::Config
