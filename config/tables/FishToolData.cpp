/*
 * Hands one tool level to a visitor; the required Lv is what GetFishToolData matches on.
 */
#include "config/tables/FishToolData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishToolData::Visit(FieldVisitor& v) {
    Field(v, "RimIcon", RimIcon);
    Field(v, "Lv", Lv, Need::Required);
    Field(v, "Name", Name);
    Field(v, "UpgradeCost", UpgradeCost);
}

}  // namespace Halvoran::Config
