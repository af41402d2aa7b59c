/*
 * Hands the visitor a mission's name, rebirth threshold and needs, with none marked Required.
 */
#include "config/tables/SamsaraMissionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SamsaraMissionData::Visit(FieldVisitor& v) {
    Field(v, "Name", Name);
    Field(v, "SamsaraCount", SamsaraCount);
    Field(v, "Needs", Needs);
}

}  // namespace Halvoran::Config
