/*
 * Binds a scene's id, note and lines to their keys; only Id is marked Required.
 */
#include "config/tables/SEquipDialogData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SEquipDialogData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Note", Note);
    Field(v, "Words", Words);
}

}  // namespace Halvoran::Config
