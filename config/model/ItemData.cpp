/*
 * Lists the fields shared by item-like rows; Id is required and the rest keep their defaults when
 * absent.
 */
#include "config/model/ItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ItemData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "Description", Description);
    Field(v, "IconAsset", IconAsset);
}

}  // namespace Halvoran::Config
