/*
 * Visits the template's text together with its arguments, which are held as base-class pointers.
 */
#include "config/tables/ApoBattleNoteData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoBattleNoteData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id);
    Field(v, "Remark", Remark);
    Field(v, "Info", Info);
    Field(v, "Args", Args);
}

}  // namespace Halvoran::Config
