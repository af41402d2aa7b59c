#pragma once
// One mood of a pet and the home effects it brings.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/HomeBuffData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct PetMoodData {
    int32_t Id = 0;
    std::string Name;
    std::string Desc;
    std::vector<HomeBuffData> BuffDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
