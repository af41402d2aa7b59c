/*
 * Visits the tree kinds through the base class, then the level ladder.
 */
#include "config/tables/TreeConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TreeConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig<TreeData>::Visit(v);
    Field(v, "TreeLvDatas", TreeLvDatas);
}

}  // namespace Halvoran::Config
