/*
 * Passes one advance cost to a field visitor; the level it belongs to is required.
 */
#include "config/tables/PracticeLvData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void PracticeLvData::Visit(FieldVisitor& v) {
    Field(v, "HighLv", HighLv, Need::Required);
    Field(v, "UpgradeNeed", UpgradeNeed);
}

}  // namespace Halvoran::Config
