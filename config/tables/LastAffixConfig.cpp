/*
 * Hands the affix list to a visitor as a required field.
 */
#include "config/tables/LastAffixConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LastAffixConfig::Visit(FieldVisitor& v) {
    Field(v, "LastAffixDatas", LastAffixDatas, Need::Required);
}

}  // namespace Halvoran::Config
