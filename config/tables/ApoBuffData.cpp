/*
 * Visits each field unconditionally, so Round is handed over even when DurationType is one that
 * does not count rounds.
 */
#include "config/tables/ApoBuffData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoBuffData::Visit(FieldVisitor& v) {
    Field(v, "RemoveAfterBattle", RemoveAfterBattle);
    Field(v, "AttrType", AttrType);
    Field(v, "Value", Value);
    Field(v, "IsPercent", IsPercent);
    Field(v, "DurationType", DurationType);
    Field(v, "Round", Round);
}

}  // namespace Halvoran::Config
