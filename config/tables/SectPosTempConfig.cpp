/*
 * Hands the position and salary lists to a FieldVisitor, with neither marked as required.
 */
#include "config/tables/SectPosTempConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectPosTempConfig::Visit(FieldVisitor& v) {
    Field(v, "SectPosTempDatas", SectPosTempDatas);
    Field(v, "SalaryDatas", SalaryDatas);
}

}  // namespace Halvoran::Config
