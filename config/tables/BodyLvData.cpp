/*
 * Passes one body level's row to a visitor; only the level number itself is marked required here.
 */
#include "config/tables/BodyLvData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BodyLvData::Visit(FieldVisitor& v) {
    Field(v, "BodyLv", BodyLv, Need::Required);
    Field(v, "Value", Value);
    Field(v, "UpgradeNeed", UpgradeNeed);
    Field(v, "IsLvLimit", IsLvLimit);
    Field(v, "PracticeLv", PracticeLv);
}

}  // namespace Halvoran::Config
