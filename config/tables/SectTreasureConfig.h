#pragma once
// What the treasure pavilion offers at one grade; only the first entry is read.
#include <vector>

#include "config/tables/SectTreasureItemData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectTreasureConfig {
    std::vector<SectTreasureItemData> Datas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
