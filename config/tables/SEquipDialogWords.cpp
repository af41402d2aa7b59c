/*
 * Visits the inherited SocialWords fields first, then adds the one flag of its own.
 */
#include "config/tables/SEquipDialogWords.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SEquipDialogWords::Visit(FieldVisitor& v) {
    SocialWords::Visit(v);
    Field(v, "BeginChooseSEquip", BeginChooseSEquip);
}

}  // namespace Halvoran::Config
