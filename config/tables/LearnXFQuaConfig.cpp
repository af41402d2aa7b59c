/*
 * Hands the inherited rows to the visitor first, then the optional band names.
 */
#include "config/tables/LearnXFQuaConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LearnXFQuaConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig<LearnXFQuaData>::Visit(v);
    Field(v, "RateNameDatas", RateNameDatas);
}

}  // namespace Halvoran::Config
