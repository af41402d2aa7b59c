/*
 * Names the fields of an opponent's card holding for a visitor; the difficulty is required because
 * its initial Easy is a real one.
 */
#include "config/tables/AICardItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AICardItemData::Visit(FieldVisitor& v) {
    Field(v, "CurAILevelType", CurAILevelType, Need::Required);
    Field(v, "CurCardLevel", CurCardLevel);
    Field(v, "CardCountPart", CardCountPart);
}

}  // namespace Halvoran::Config
