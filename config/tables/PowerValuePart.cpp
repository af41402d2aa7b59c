/*
 * Hands both ends of a power range to a field visitor; their order is not checked here.
 */
#include "config/tables/PowerValuePart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void PowerValuePart::Visit(FieldVisitor& v) {
    Field(v, "MinValue", MinValue);
    Field(v, "MaxValue", MaxValue);
}

}  // namespace Halvoran::Config
