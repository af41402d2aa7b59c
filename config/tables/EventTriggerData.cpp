/*
 * Names the single id that refers to an event row.
 */
#include "config/tables/EventTriggerData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EventTriggerData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id);
}

}  // namespace Halvoran::Config
