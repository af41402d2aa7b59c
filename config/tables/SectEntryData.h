#pragma once
// The entries a sect may grant for one attribute, one per sect grade.
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/SectAffixData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectEntryData {
    AttributeType AttrType = AttributeType::Atk;
    std::string Note;
    std::vector<SectAffixData> AffixDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
