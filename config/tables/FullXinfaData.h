#pragma once
// A newly generated art: its valued vice and extra entries, its last affix, its name, the vice and
// extra attributes drawn but not yet given a value, and its tags.
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/EntryData.h"
#include "config/tables/LastAffixData.h"

namespace Halvoran::Config {

struct FullXinfaData {
    std::vector<EntryData> ViceEntryDatas;
    std::vector<EntryData> ExtraEntryDatas;
    Config::LastAffixData LastAffixData;
    std::string Name;
    std::vector<AttributeType> ViceEntryAttrs;
    std::vector<AttributeType> ExtraEntryAttrs;
    std::vector<std::string> tags;
};

}  // namespace Halvoran::Config
