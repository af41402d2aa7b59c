/*
 * Hands the names and the level rows to a visitor, neither required.
 */
#include "config/tables/LinggenConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LinggenConfig::Visit(FieldVisitor& v) {
    Field(v, "LinggenNames", LinggenNames);
    Field(v, "Datas", Datas);
}

}  // namespace Halvoran::Config
