#pragma once
// One affix template of the affix tables: the entries it grants and the entry levels for which it
// may be drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/EntryData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct XinfaData {
    int32_t Id = 0;
    std::string Name;
    std::vector<EntryData> EntryDatas;
    EntryLv MinLv = EntryLv::Low;
    EntryLv MaxLv = EntryLv::Low;

    // MinLv <= lv <= MaxLv, both ends included.
    bool IsInLevel(EntryLv lv) const;
    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
