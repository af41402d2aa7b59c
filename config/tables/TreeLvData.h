#pragma once
// One level of the spirit tree: what repairing and raising it cost, and what its slots hold.
#include <cstdint>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct TreeLvData {
    int32_t Lv = 1;
    double RepairNeed = 0;
    float UpgradeNeed = 0;
    // The highest quality an item in the slots may have.
    ItemQuality SlotQuality = ItemQuality::White;
    int32_t SlotCount = 1;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
