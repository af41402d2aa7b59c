/*
 * Hands a building's fields to the visitor in declaration order, under their member names;
 * RoamType repeats the table's map on each row, and CheckBuildings compares both.
 */
#include "config/tables/RoamBuildingData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamBuildingData::Visit(FieldVisitor& v) {
    Field(v, "Icon", Icon);
    Field(v, "IconAsset", IconAsset);
    Field(v, "Id", Id);
    Field(v, "Name", Name);
    Field(v, "Type", Type);
    Field(v, "Consume", Consume);
    Field(v, "IsRandIcon", IsRandIcon);
    Field(v, "RoamType", RoamType);
    Field(v, "RoamEventIds", RoamEventIds);
    Field(v, "FrontName", FrontName);
}

}  // namespace Halvoran::Config
