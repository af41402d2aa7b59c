/*
 * Names the fields of one cost row; Quality is marked required because it tells which arts the
 * ranges apply to.
 */
#include "config/tables/XinfaUpgradeData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaUpgradeData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "BaseNeedMin", BaseNeedMin);
    Field(v, "BaseNeedMax", BaseNeedMax);
    Field(v, "UpgradeRateMin", UpgradeRateMin);
    Field(v, "UpgradeRateMax", UpgradeRateMax);
}

}  // namespace Halvoran::Config
