#pragma once
// One stand point's multipliers of an art's practice gains and advance cost, and the stand-point
// entries one of which a new art receives. Description is the stand point's description text.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/tables/AttributeTypeAndValue.h"

namespace Halvoran::Config {

struct CampRatioData : ItemData {
    StandPoint Camp = StandPoint::Justice;
    float PracticeTimes = 1;
    float FiveElePracticeTimes = 1;
    float EarningsPracticeTimes = 1;
    float UpGradePracticeTimes = 1;
    std::vector<AttributeTypeAndValue> AddEntry;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
