/*
 * Passes a grade, marked required, and its power range to a visitor.
 */
#include "config/tables/CardLevelItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardLevelItemData::Visit(FieldVisitor& v) {
    Field(v, "Level", Level, Need::Required);
    Field(v, "PowerValue", PowerValue);
}

}  // namespace Halvoran::Config
