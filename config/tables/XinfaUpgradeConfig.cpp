/*
 * Visits the inherited rows through the base class first, then the highest advance level.
 */
#include "config/tables/XinfaUpgradeConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaUpgradeConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig<XinfaUpgradeData>::Visit(v);
    Field(v, "UpgradeMaxLv", UpgradeMaxLv);
}

}  // namespace Halvoran::Config
