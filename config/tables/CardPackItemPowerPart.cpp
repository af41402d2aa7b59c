/*
 * Passes a grade and its draw weight to a visitor; both fields are marked required.
 */
#include "config/tables/CardPackItemPowerPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardPackItemPowerPart::Visit(FieldVisitor& v) {
    Field(v, "Level", Level, Need::Required);
    Field(v, "PowerValue", PowerValue, Need::Required);
}

}  // namespace Halvoran::Config
