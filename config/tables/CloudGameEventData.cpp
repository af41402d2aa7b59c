/*
 * Visits the pairing of a cloud level with its event; only the level is required.
 */
#include "config/tables/CloudGameEventData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CloudGameEventData::Visit(FieldVisitor& v) {
    Field(v, "CloudLv", CloudLv, Need::Required);
    Field(v, "CloudGameEventGuid", CloudGameEventGuid);
}

}  // namespace Halvoran::Config
