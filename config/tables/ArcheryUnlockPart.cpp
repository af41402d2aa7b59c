/*
 * Passes the three id lists of a success level to a visitor, each under its own key.
 */
#include "config/tables/ArcheryUnlockPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ArcheryUnlockPart::Visit(FieldVisitor& v) {
    Field(v, "UnlockTalent", UnlockTalent);
    Field(v, "UnlockEquip", UnlockEquip);
    Field(v, "UnlockSuperEquip", UnlockSuperEquip);
}

}  // namespace Halvoran::Config
