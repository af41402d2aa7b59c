/*
 * Maps the template list to the field "Datas", which is marked required.
 */
#include "config/tables/XinfaTemplateConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaTemplateConfig::Visit(FieldVisitor& v) {
    Field(v, "Datas", Datas, Need::Required);
}

}  // namespace Halvoran::Config
