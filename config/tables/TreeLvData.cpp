/*
 * Passes the fields of one tree level to a visitor by name; Lv is marked required, the costs and
 * slot fields are not.
 */
#include "config/tables/TreeLvData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TreeLvData::Visit(FieldVisitor& v) {
    Field(v, "Lv", Lv, Need::Required);
    Field(v, "RepairNeed", RepairNeed);
    Field(v, "UpgradeNeed", UpgradeNeed);
    Field(v, "SlotQuality", SlotQuality);
    Field(v, "SlotCount", SlotCount);
}

}  // namespace Halvoran::Config
