#pragma once
// One level's growth of an entry for an art of one quality.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct EntryLvData {
    ItemQuality Quality = ItemQuality::White;
    float Min = 0;
    float Max = 0;
    bool IsPercent = false;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
