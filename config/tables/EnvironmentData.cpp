/*
 * Visits a weather row, requiring its id and its kind, since the kind selects the weight used in
 * the draw; pictures, texts, duration and buffs are not marked required.
 */
#include "config/tables/EnvironmentData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EnvironmentData::Visit(FieldVisitor& v) {
    Field(v, "IconAsset", IconAsset);
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "Icon", Icon);
    Field(v, "WeatherType", WeatherType, Need::Required);
    Field(v, "Duration", Duration);
    Field(v, "Description", Description);
    Field(v, "Transitions", Transitions);
    Field(v, "Buffs", Buffs);
}

}  // namespace Halvoran::Config
