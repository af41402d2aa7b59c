/*
 * Visits the inherited option effect fields first, then the ticket's price.
 */
#include "config/tables/TownTicketOptionEffectData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TownTicketOptionEffectData::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
    Field(v, "Cost", Cost);
}

}  // namespace Halvoran::Config
