/*
 * Hands both name pools to a visitor, each under its field's name.
 */
#include "config/tables/NameConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void NameConfig::Visit(FieldVisitor& v) {
    Field(v, "LastName", LastName);
    Field(v, "FirstName", FirstName);
}

}  // namespace Halvoran::Config
