/*
 * Hands one rank increase to a visitor; the practice level it belongs to is required.
 */
#include "config/tables/LvRankData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LvRankData::Visit(FieldVisitor& v) {
    Field(v, "CurrentLv", CurrentLv, Need::Required);
    Field(v, "LvRankIncrease", LvRankIncrease);
}

}  // namespace Halvoran::Config
