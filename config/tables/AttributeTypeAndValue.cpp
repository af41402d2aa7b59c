/*
 * Passes an attribute bonus to a visitor; of its three fields only the attribute's type is marked
 * required.
 */
#include "config/tables/AttributeTypeAndValue.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AttributeTypeAndValue::Visit(FieldVisitor& v) {
    Field(v, "AttributeType", AttributeType, Need::Required);
    Field(v, "Value", Value);
    Field(v, "IsPercent", IsPercent);
}

}  // namespace Halvoran::Config
