/*
 * Passes a pack's type, marked required, and the weights of its grades to a visitor.
 */
#include "config/tables/CardPackPowerPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardPackPowerPart::Visit(FieldVisitor& v) {
    Field(v, "PackType", PackType, Need::Required);
    Field(v, "CardPackPowerParts", CardPackPowerParts);
}

}  // namespace Halvoran::Config
