/*
 * Visits the equipment list, which the table must have.
 */
#include "config/tables/EquipConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EquipConfig::Visit(FieldVisitor& v) {
    // The spelling EquipItamDatas is part of the data key, and the schema's required-id path
    // repeats it.
    Field(v, "EquipItamDatas", EquipItamDatas, Need::Required);
}

}  // namespace Halvoran::Config
