/*
 * Passes the level step and its nested bonus to the visitor.
 */
#include "config/tables/SamsaraLvNeed.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SamsaraLvNeed::Visit(FieldVisitor& v) {
    Field(v, "Lv", Lv);
    Field(v, "Effect", Effect);
}

}  // namespace Halvoran::Config
