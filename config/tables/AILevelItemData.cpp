/*
 * Names the fields of a difficulty weight for a visitor; the difficulty is required, the weight is
 * not.
 */
#include "config/tables/AILevelItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AILevelItemData::Visit(FieldVisitor& v) {
    Field(v, "CurAILevelType", CurAILevelType, Need::Required);
    Field(v, "CurAILevelPowerValue", CurAILevelPowerValue);
}

}  // namespace Halvoran::Config
