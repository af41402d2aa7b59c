#pragma once
// How an entry of one attribute grows per advance, for each quality of the art.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/EntryLvData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct EntryLvUpData {
    AttributeType AttrType = AttributeType::Atk;
    std::vector<EntryLvData> EntryLvDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
