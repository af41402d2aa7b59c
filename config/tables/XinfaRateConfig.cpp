/*
 * Hands the list of quality weights to a visitor, marked required.
 */
#include "config/tables/XinfaRateConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaRateConfig::Visit(FieldVisitor& v) {
    Field(v, "Datas", Datas, Need::Required);
}

}  // namespace Halvoran::Config
