#pragma once
// One constitution a character can be born with, and its grade.
#include <cstdint>
#include <string>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ConstitutionData {
    int32_t Id = 0;
    std::string Name;
    std::string Desc;
    ItemQuality Quality = ItemQuality::White;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
