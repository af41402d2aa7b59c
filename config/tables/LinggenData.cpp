/*
 * Hands one spirit-root level to a visitor; Lv is required, and the other fields default to zero
 * or false.
 */
#include "config/tables/LinggenData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LinggenData::Visit(FieldVisitor& v) {
    Field(v, "Lv", Lv, Need::Required);
    Field(v, "CanLearn", CanLearn);
    Field(v, "UpgradeNeed", UpgradeNeed);
    Field(v, "IsLvLimit", IsLvLimit);
    Field(v, "PracticeLv", PracticeLv);
}

}  // namespace Halvoran::Config
