/*
 * Gives a visitor the required tool type and the list of its levels.
 */
#include "config/tables/FishToolTypeData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishToolTypeData::Visit(FieldVisitor& v) {
    Field(v, "ToolType", ToolType, Need::Required);
    Field(v, "ToolDatas", ToolDatas);
}

}  // namespace Halvoran::Config
