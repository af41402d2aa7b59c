/*
 * Visits a stand point's item fields first, then the stand point, its four multipliers and its
 * entries. Only the stand point is marked required here.
 */
#include "config/tables/CampRatioData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CampRatioData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "Camp", Camp, Need::Required);
    Field(v, "PracticeTimes", PracticeTimes);
    Field(v, "FiveElePracticeTimes", FiveElePracticeTimes);
    Field(v, "EarningsPracticeTimes", EarningsPracticeTimes);
    Field(v, "UpGradePracticeTimes", UpGradePracticeTimes);
    Field(v, "AddEntry", AddEntry);
}

}  // namespace Halvoran::Config
