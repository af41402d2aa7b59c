/*
 * Passes the effect kind, marked Required, and the weather id, which is visited whichever kind is
 * set.
 */
#include "config/tables/SacrificeSpeData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SacrificeSpeData::Visit(FieldVisitor& v) {
    Field(v, "SpeType", SpeType, Need::Required);
    Field(v, "EnvId", EnvId);
}

}  // namespace Halvoran::Config
