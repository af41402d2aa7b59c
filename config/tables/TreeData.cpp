/*
 * Visits one kind of tree field by field, with Id alone marked required.
 */
#include "config/tables/TreeData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TreeData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "SeedlingIconAsset", SeedlingIconAsset);
    Field(v, "HealthyIconAsset", HealthyIconAsset);
    Field(v, "WeakIconAsset", WeakIconAsset);
    Field(v, "WeaknessValue", WeaknessValue);
    Field(v, "HealthValue", HealthValue);
    Field(v, "StateDatas", StateDatas);
    // Starts at 1000 years, unlike the row's other numbers, which start at 0.
    Field(v, "Duration", Duration);
    Field(v, "Rewards", Rewards);
}

}  // namespace Halvoran::Config
