/*
 * Hands the level names, the cloud levels and the advance costs to a field visitor as three
 * separate lists.
 */
#include "config/tables/PracticeLvConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void PracticeLvConfig::Visit(FieldVisitor& v) {
    Field(v, "PracticeLvNames", PracticeLvNames);
    Field(v, "CloudDatas", CloudDatas);
    Field(v, "Datas", Datas);
}

}  // namespace Halvoran::Config
