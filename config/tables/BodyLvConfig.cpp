/*
 * Passes the body level names and then the level rows to a visitor.
 */
#include "config/tables/BodyLvConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BodyLvConfig::Visit(FieldVisitor& v) {
    Field(v, "BodyNames", BodyNames);
    Field(v, "Datas", Datas);
}

}  // namespace Halvoran::Config
