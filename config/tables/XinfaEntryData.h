#pragma once
// One attribute's entry row: the tags an art with it receives, its candidate affixes and sect name parts.
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/XinfaAffixData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct XinfaEntryData {
    AttributeType AttrType = AttributeType::Atk;
    std::vector<std::string> Tags;
    std::vector<XinfaAffixData> AffixDatas;
    std::vector<std::string> SectNames;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
