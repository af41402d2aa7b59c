/*
 * Visits the fields shared by option effects, then the event graph's guid.
 */
#include "config/tables/EventOptionEffectData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EventOptionEffectData::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
    Field(v, "RoamEventGuid", RoamEventGuid);
}

}  // namespace Halvoran::Config
