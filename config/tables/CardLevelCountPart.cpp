/*
 * Passes both ends of a card count to a visitor, neither marked required.
 */
#include "config/tables/CardLevelCountPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardLevelCountPart::Visit(FieldVisitor& v) {
    Field(v, "MinCount", MinCount);
    Field(v, "MaxCount", MaxCount);
}

}  // namespace Halvoran::Config
