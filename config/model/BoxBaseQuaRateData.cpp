/*
 * Hands both fields to the visitor by name; only BoxLv is marked Required.
 */
#include "config/model/BoxBaseQuaRateData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BoxBaseQuaRateData::Visit(FieldVisitor& v) {
    Field(v, "BoxLv", BoxLv, Need::Required);
    Field(v, "Rate", Rate);
}

}  // namespace Halvoran::Config
