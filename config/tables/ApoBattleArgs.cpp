/*
 * Visits the BaseArgs fields first, then the kind of battle value shown.
 */
#include "config/tables/ApoBattleArgs.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoBattleArgs::Visit(FieldVisitor& v) {
    BaseArgs::Visit(v);
    Field(v, "ParaType", ParaType);
}

}  // namespace Halvoran::Config
