/*
 * Hands the whole word list over as one field, Name.
 */
#include "config/tables/GongfaLastAffix.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void GongfaLastAffix::Visit(FieldVisitor& v) {
    Field(v, "Name", Name);
}

}  // namespace Halvoran::Config
