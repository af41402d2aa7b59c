/*
 * Hands a visitor the row's required quality and the weighted choices belonging to it.
 */
#include "config/tables/GongfaQuaData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void GongfaQuaData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "QuaWeightDatas", QuaWeightDatas);
}

}  // namespace Halvoran::Config
