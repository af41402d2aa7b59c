/*
 * Passes the condition to the visitor; its kind is marked required, its number is not.
 */
#include "config/tables/SpEffectTypePart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SpEffectTypePart::Visit(FieldVisitor& v) {
    Field(v, "SpType", SpType, Need::Required);
    Field(v, "ConditionValue", ConditionValue);
}

}  // namespace Halvoran::Config
