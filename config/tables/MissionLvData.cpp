/*
 * Hands one mission level to a visitor; only Id, by which GetMissionLvDataById finds the row, is
 * required.
 */
#include "config/tables/MissionLvData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void MissionLvData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "NeedHarmonics", NeedHarmonics);
    Field(v, "BoxCount", BoxCount);
    Field(v, "BoxRate", BoxRate);
    Field(v, "Rewards", Rewards);
}

}  // namespace Halvoran::Config
