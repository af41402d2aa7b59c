/*
 * Extends the visit of the achievement rows with the trophy levels, which come second.
 */
#include "config/tables/AchieveConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AchieveConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig<AchieveData>::Visit(v);
    Field(v, "LvDatas", LvDatas);
}

}  // namespace Halvoran::Config
