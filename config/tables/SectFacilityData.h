#pragma once
// One facility of a sect with its grades; the first grade's first effect and text describe it.
#include <string>
#include <vector>

#include "config/tables/FacilityGradeConfig.h"
#include "config/tables/SectEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectFacilityData {
    SectFacilityType Type = SectFacilityType::SectHall;
    std::string Title;
    std::vector<FacilityGradeConfig> GradeConfigs;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
