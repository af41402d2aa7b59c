/*
 * Visits the buff's kind, its duration and its strength, with Round included for every
 * DurationType.
 */
#include "config/tables/ApoSpecialBuffData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoSpecialBuffData::Visit(FieldVisitor& v) {
    Field(v, "BuffType", BuffType);
    Field(v, "DurationType", DurationType);
    Field(v, "Round", Round);
    Field(v, "Value", Value);
}

}  // namespace Halvoran::Config
